// The search parameters file: one block of 1212 bytes, 606 little-endian 16-bit words.
//   word 0 first draw, 1 last draw, 2..12 wheels 1..11, 13/14 even/odd draw index,
//   15/16 even/odd years, 17..106 numbers 1..90, 107..571 monthly ordinals 1..465,
//   572..578 weekdays Monday..Sunday, 579..590 months, 591..605 reserved.
// Flags are written -1 (true) / 0; any non-zero word reads true.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace Archivi {

struct ParametriRicerca
{
    static constexpr int kParole = 606;
    static constexpr int kByte = 2 * kParole;
    static constexpr int kMensili = 465;

    std::array<std::int16_t, kParole> parole{};

    [[nodiscard]] int iniric() const { return parole[0]; }
    void setIniric(int v) { parole[0] = std::int16_t(v); }
    [[nodiscard]] int finric() const { return parole[1]; }
    void setFinric(int v) { parole[1] = std::int16_t(v); }
    // Flags; an index outside its field reads false and is not written.
    [[nodiscard]] bool ruota(int r) const { return flag(2, 11, r - 1); }
    void setRuota(int r, bool v) { setFlag(2, 11, r - 1, v); }
    [[nodiscard]] bool pd(int i) const { return flag(13, 2, i); }
    void setPD(int i, bool v) { setFlag(13, 2, i, v); }
    [[nodiscard]] bool anniPD(int i) const { return flag(15, 2, i); }
    void setAnniPD(int i, bool v) { setFlag(15, 2, i, v); }
    [[nodiscard]] bool numero(int n) const { return flag(17, 90, n - 1); }
    void setNumero(int n, bool v) { setFlag(17, 90, n - 1, v); }
    [[nodiscard]] bool mensile(int o) const { return flag(107, kMensili, o - 1); }
    void setMensile(int o, bool v) { setFlag(107, kMensili, o - 1, v); }
    [[nodiscard]] bool giorno(int g) const { return flag(572, 7, g - 1); }
    void setGiorno(int g, bool v) { setFlag(572, 7, g - 1, v); }
    [[nodiscard]] bool mese(int m) const { return flag(579, 12, m - 1); }
    void setMese(int m, bool v) { setFlag(579, 12, m - 1, v); }

    [[nodiscard]] QByteArray codifica() const;
    // A shorter block reads its missing words as 0; bytes beyond 1212 are ignored.
    static ParametriRicerca decodifica(const QByteArray &b);

    // The file extension of a game: "itapar", "suppar" ...
    [[nodiscard]] static QString estensione(int gioco);

private:
    [[nodiscard]] bool flag(int primo, int quanti, int i) const { return i >= 0 && i < quanti && parole[std::size_t(primo + i)] != 0; }
    void setFlag(int primo, int quanti, int i, bool v)
    {
        if (i >= 0 && i < quanti)
            parole[std::size_t(primo + i)] = v ? -1 : 0;
    }
};

} // namespace Archivi
