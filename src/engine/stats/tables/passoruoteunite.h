// The statistics of the Lotto wheels together in the table of drawn numbers: a number is hit
// in a counted draw when it is drawn on at least one selected wheel, once however many wheels
// draw it. The frequencies are the wheels' own, summed by the caller.
//
// Most numbers are hit in most draws here, so each draw updates every number at once, one
// short array per field, in vectors of the widest kind the processor runs: the draw's numbers
// are marked, the threshold of the position delays is the oldest last hit among the marked
// numbers, and the numbers last hit after it (or never) restart their position delay.
#pragma once

#include "estrazionicontate.h"
#include "statisticheestratti.h"
#include "vettori.h"

#include <archives/cl_archivio.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace TabelleEstratti {

class PassoRuoteUnite
{
public:
    // Ready for nn numbers (sel[n] for n = 1..nn). ruote are the offsets in a draw row of the
    // selected wheels (a wheel whose byte there is 0 was not drawn), posti the offsets of the
    // active positions from a wheel's one. The buffers of an earlier pass are reused.
    void prepara(int nn, const std::vector<char> &sel, const std::vector<int> &ruote, const std::vector<int> &posti);
    // The counted draws da..a-1 of the list, in order; every one of them counts.
    void avanza(const EstrazioniContate &m, int da, int a);

    [[nodiscard]] int contatore() const { return m_c; }
    // Rc, Sto, UR, RP, StoRP and the two dates of number n after the last draw (not Fre).
    void finale(const EstrazioniContate &m, int n, Cella &x) const;

private:
    // One field per array, numbers as lanes of vectors of B bytes; counters fit T.
    template <typename T>
    struct Campi
    {
        // The selected numbers hit in two draws (the next one is marked while this one is
        // worked on), as lanes of -1 / 0; number byte -> its lane.
        std::vector<T> segnati[2];
        std::array<std::uint8_t, 256> lane{};
        std::vector<T> rc, ur, sto, stoC, rp, storp;
        int corsie = 0;
        void prepara(int corsie, const std::vector<char> &sel);
        void segna(const std::uint8_t *riga, const std::vector<int> &ruote, const std::vector<int> &posti, int quale);
        template <int B>
        void aggiorna(int quale, int c);
        template <int B>
        void avanza(const EstrazioniContate &m, const std::vector<int> &ruote, const std::vector<int> &posti, int da,
                    int a, int c);
        void finale(const EstrazioniContate &m, int n, int c, Cella &x) const;
    };
    struct Copie;

    // Every counter of an archive fits 16 bits, as in the pass of one row.
    using Contatore = std::int16_t;
    static_assert(Archivi::kMassimoEstrazioni <= std::numeric_limits<Contatore>::max());
    Campi<Contatore> m_campi;
    int m_larghezza = 16; // bytes of the vectors
    std::vector<int> m_ruote, m_posti;
    int m_c = 0;
};

} // namespace TabelleEstratti
