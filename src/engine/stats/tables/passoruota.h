// The statistics of one row of the table of drawn numbers (a Lotto wheel, or the single row
// of another game) over its counted draws: delays, records, frequencies and position delays.
//
// Per number: the counter at its last hit (0 = none yet) and the other running fields. The
// position delay of a number restarts at every counted draw in which its place in the
// ranking of current delays changes: when it is drawn, when a number whose last hit is older
// than its own is drawn, and at every draw while it was never drawn. So after a draw with
// threshold m (the oldest last hit among the numbers drawn, before the update) the numbers
// last hit at a counter t with 0 < t <= m keep running, all the others restart.
//
// The numbers last hit at the same counter t share their position delays from then on: they
// form the group t, which carries the counter of its last restart while it runs and the
// longest position delay completed since t. The groups running after a draw are exactly
// those with 0 < t <= soglia; a draw with a lower threshold closes the running delays of the
// groups in between, one with a higher threshold opens theirs. The work per draw is the
// numbers drawn, each read and written as one vector, and one fixed window of vectors over
// the groups between the two thresholds (the rare wider moves go on past it), with no branch
// on the direction.
#pragma once

#include "estrazionicontate.h"
#include "statisticheestratti.h"

#include <archives/cl_archivio.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace TabelleEstratti {

class PassoRuota
{
public:
    // The last draw an archive can hold: every counter, delay and draw of a row fits 16 bits.
    static constexpr int kUltimaEstrazione = Archivi::kMassimoEstrazioni;
    using Gruppo = std::int16_t;
    static_assert(kUltimaEstrazione <= std::numeric_limits<Gruppo>::max());
    // Ready for a row of nn numbers (sel[n] for the selected ones) over at most massimo
    // counted draws: posti are the offsets of its numbers in a draw row, prova the offset of
    // the byte that is 0 when the row was not drawn (-1: always drawn). The buffers of an
    // earlier pass are reused.
    void prepara(int nn, int massimo, const std::vector<char> &sel, const std::vector<int> &posti, int prova);
    // The counted draws da..a-1 of the list, in order.
    void avanza(const EstrazioniContate &m, int da, int a);

    [[nodiscard]] int contatore() const { return m_c; }
    [[nodiscard]] int frequenza(int n) const { return numero(n).fre; }
    // Rc, Sto, Fre, UR, RP, StoRP and the two dates of number n after the last draw of m.
    void finale(const EstrazioniContate &m, int n, Cella &x) const;

    // Sixteen bytes a number, read and written by a hit as the lanes of one vector: counters,
    // delays and places of draws in the list (from 1) stay below 2^15 (kUltimaEstrazione). The
    // record and the place of the draw that ended it sit side by side as one 32-bit lane
    // (record high), so that the larger of two records is one comparison; the place is kept as
    // kUltimaEstrazione minus the place, so that of two equal records the earlier one stays.
    struct alignas(16) Numero
    {
        std::uint16_t rc = 0;           // counter at the last hit, 0 = none
        std::uint16_t ur = 0;
        std::uint16_t postoStoRovescia = kUltimaEstrazione; // kUltimaEstrazione - the record's place
        std::uint16_t sto = 0;
        std::uint16_t storp = 0;        // longest position delay completed before the last hit
        std::uint16_t libero = 0;       // always 0: storp compares as a whole 32-bit lane
        std::int32_t fre = 0;
        [[nodiscard]] int postoSto() const { return kUltimaEstrazione - postoStoRovescia; } // 0: none
    };
    static_assert(sizeof(Numero) == 16);
    // The last hit of a byte that is no selected number: later than any draw, so that its
    // hits change nothing but its own frequency, which is not reported.
    static constexpr std::uint16_t kFuori = 0xffff;

    // The groups' counters.
    struct Gruppi
    {
        Gruppo *ripartenza = nullptr;  // group t: counter of its last restart, kFermo when not running
        Gruppo *storpGruppo = nullptr; // group t: longest position delay completed since t
        int quanti = 0;                // groups the buffers hold
        std::unique_ptr<Gruppo[]> spazioRipartenza, spazioStorp;
        void prepara(int massimo);
    };

private:
    struct Copie;
    friend struct Copie;
    template <int N, int B>
    void avanzaCon(const EstrazioniContate &m, int da, int a);

    // One per number byte, so that a draw's bytes need no translation: the selected numbers
    // of 1..nn, and the other bytes marked kFuori.
    std::vector<Numero> m_numeri;
    [[nodiscard]] Numero numero(int n) const
    {
        const Numero &v = m_numeri[std::size_t(n)];
        return v.rc == kFuori ? Numero{} : v;
    }
    std::vector<int> m_posti;
    int m_prova = -1;
    Gruppi m_gruppi;
    int m_larghezza = 16; // bytes of the vectors
    std::vector<int> m_postoDi; // counter -> place of its draw in the list (from 1), 0 -> 0
    int m_c = 0;                     // counted draws so far
    int m_soglia = 0;                // the groups 0 < t <= m_soglia are running
};

} // namespace TabelleEstratti
