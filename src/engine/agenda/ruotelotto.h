// The five numbers of a Lotto wheel in a draw: read in place from the archive's draw matrix
// when it holds the wheels' positions 1..5, else number by number from the archive.
#pragma once

#include "archives/cl_archivio.h"

#include <array>
#include <cstdint>
#include <cstring>

class RuoteLotto
{
public:
    explicit RuoteLotto(const cl_archivio &lotto);

    // The numbers at positions 1..5 of wheel w (1..11) in draw e; zeros where none was drawn.
    [[nodiscard]] std::array<std::uint8_t, 5> leggi(int e, int w) const
    {
        std::array<std::uint8_t, 5> n{};
        if (m_inPosto && w >= 1 && w <= m_ruote)
            if (const std::uint8_t *riga = this->riga(e)) {
                std::memcpy(n.data(), riga + (w - 1) * 5, 5);
                return n;
            }
        return leggiUnoAUno(e, w);
    }

    // The whole row of draw e, wheel after wheel (5 numbers each, wheels 1..ruote()), when the
    // matrix holds it in place; nullptr when the numbers must be read one by one.
    [[nodiscard]] const std::uint8_t *riga(int e) const
    {
        return m_inPosto && e >= 1 && e <= m_estrazioni ? m_prima + std::size_t(e - 1) * m_larghezza : nullptr;
    }
    [[nodiscard]] int ruote() const { return m_ruote; }
    // The bytes of a row; rows lie one after the other from draw 1's.
    [[nodiscard]] int larghezza() const { return int(m_larghezza); }
    // Whether riga() gives every draw's row of at most 11 wheels.
    [[nodiscard]] bool righeInPosto() const { return m_inPosto && m_ruote >= 1 && m_ruote <= 11; }

private:
    [[nodiscard]] std::array<std::uint8_t, 5> leggiUnoAUno(int e, int w) const;

    const cl_archivio &m_lotto;
    const Archivi::MatriceEstrazioni &m_matrice;
    bool m_inPosto = false; // the matrix holds positions 1..5 of m_ruote wheels
    int m_ruote = 0;
    // The matrix's rows lie one after the other from draw 1's.
    const std::uint8_t *m_prima = nullptr;
    std::size_t m_larghezza = 0;
    int m_estrazioni = 0;
};
