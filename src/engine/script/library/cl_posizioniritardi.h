// cl_PosizioniRitardi: the numbers of each Lotto wheel ordered by their delay at one draw,
// over the active draws (wheel 0: Bari to Venezia together, 11 the Nazionale).
#pragma once

#include <array>
#include <cstdint>

class cl_archivio;

class cl_PosizioniRitardi
{
public:
    // Builds the ordering at draw es of the Lotto archive; false, with no ordering, when es
    // lies outside the archive. Another game records its count of numbers and leaves every
    // slot empty.
    bool calcola(const cl_archivio &archivio, int es, int gioco = 0);
    // The number at delay rank pos (1 the most delayed) of wheel 0..11; 0 outside.
    [[nodiscard]] int getEstrattoInPos(int ruota, int pos) const;
    // The rank of number e on wheel ruota; 0 when not listed.
    [[nodiscard]] int getPosEstratto(int ruota, int e) const;

private:
    static constexpr int kRuote = 12;
    int m_numeriGioco = 90;
    // Slot 1..90 of each wheel: slot 1 the least delayed number.
    std::array<std::array<std::uint8_t, 91>, kRuote> m_ordine{};
};
