// The running delays of one stream of counted draws (a Lotto wheel, the selected wheels
// together, a game), for items numbered 1..n: numbers, or pairs by rank. Besides the
// current and longest delay and the frequency it keeps the position delay (the draws since
// an item's place in the ranking of current delays last changed) grouped by equal last hit.
#pragma once

#include "statisticheestratti.h"

#include <archives/cl_archivio.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace TabelleEstratti {

// The working state of one wheel (or of one game, or of the Lotto wheels together).
//
// Per number: the counter value at its last hit (0 = none yet) and the other running
// fields. The position delay of a number restarts at every counted draw in which its place
// in the ranking of current delays changes: when it is drawn, when a number whose last hit
// is older than its own is drawn, and at every draw while it was never drawn. So after a
// draw with threshold m (the oldest last hit among the numbers drawn, before the update)
// the numbers last hit at a counter t with 0 < t <= m keep running, all the others restart.
//
// The numbers last hit at the same counter t share their position delays from then on:
// they form the group t, which carries the counter of its last restart and the longest
// position delay completed since t. The groups that did not restart at the last counted
// draw are exactly those with 0 < t <= soglia; a draw with a lower threshold closes the
// running delays of the groups in between, one with a higher threshold opens theirs. The
// work per draw is the numbers drawn and one straight loop over the counters between the
// two thresholds, instead of the whole set of numbers.
//
// Counters, delays and draws stay below 2^16 (an archive holds at most 32767 draws), so an
// item takes sixteen bytes: the 4,005 pairs stay in the cache.
struct VoceRuota
{
    int fre = 0;
    std::uint16_t rc = 0; // counter at the last hit, 0 = none
    std::uint16_t ur = 0;
    std::uint16_t sto = 0;
    std::uint16_t ultSto = 0;
    std::uint16_t storp = 0; // longest position delay completed before the last hit
};
static_assert(Archivi::kMassimoEstrazioni < 65536);

class Ruota
{
public:
    // Ready for a pass over nn numbers, at most massimo counted draws, at most colpi numbers
    // hit in one draw. The buffers of an earlier pass are kept when large enough.
    void prepara(int nn, int massimo, int colpi)
    {
        numeri.assign(std::size_t(nn) + 1, VoceRuota{});
        if (diversi.size() < std::size_t(colpi)) {
            diversi.resize(std::size_t(colpi));
            prima.resize(std::size_t(colpi));
        }
        if (gruppi < massimo + 1) {
            gruppi = massimo + 1;
            ripartenza = std::make_unique_for_overwrite<int[]>(std::size_t(gruppi));
            storpGruppo = std::make_unique_for_overwrite<int[]>(std::size_t(gruppi));
            estrazioneDi = std::make_unique_for_overwrite<int[]>(std::size_t(gruppi));
        }
        // Group 0 (never hit) never runs: it completes no position delay.
        ripartenza[0] = 0;
        storpGruppo[0] = 0;
        estrazioneDi[0] = 0;
        soglia = 0;
    }

    // One counted draw: counter c, draw e, the numbers hit (a number may repeat: the draw
    // is one hit for the delays). With contaFre every occurrence adds to the frequency.
    template <bool contaFre>
    void estrazione(int c, int e, const int *__restrict colpi, int quanti)
    {
        int *__restrict r = ripartenza.get();
        int *__restrict g = storpGruppo.get();
        int *__restrict d = diversi.data();
        int *__restrict t0 = prima.data();
        VoceRuota *__restrict num = numeri.data();
        // The group formed now.
        r[c] = c;
        g[c] = 0;
        estrazioneDi[c] = e;
        // The distinct numbers hit with their last hit before this draw, and the threshold:
        // with no number hit every group keeps running.
        int k = 0;
        int m = c - 1;
        for (int i = 0; i < quanti; ++i) {
            VoceRuota &x = num[colpi[i]];
            if constexpr (contaFre)
                ++x.fre;
            const int t = x.rc;
            m = std::min(m, t);
            d[k] = colpi[i];
            t0[k] = t;
            k += t != c ? 1 : 0;
            x.rc = std::uint16_t(c);
        }
        const int precedente = soglia;
        // The groups in (m, soglia] restart: their running delay is complete.
        for (int t = m + 1; t <= precedente; ++t)
            g[t] = std::max(g[t], c - 1 - r[t]);
        // The groups in (soglia, m] restarted at the previous counted draw and keep running.
        for (int t = precedente + 1; t <= m; ++t)
            r[t] = c - 1;
        soglia = m;

        for (int i = 0; i < k; ++i) {
            VoceRuota &x = num[d[i]];
            const int t = t0[i];
            const int ur = c - t - 1;
            x.ur = std::uint16_t(ur);
            if (ur > x.sto) {
                x.sto = std::uint16_t(ur);
                x.ultSto = std::uint16_t(e);
            }
            // The running delay of its group, when the group was running (0 < t <= soglia).
            const int inCorso = -int(unsigned(t - 1) < unsigned(precedente));
            const int corrente = (c - 1 - r[t]) & inCorso;
            x.storp = std::uint16_t(std::max(int(x.storp), std::max(g[t], corrente)));
        }
    }

    // Adds the frequencies of another wheel (the wheels together count every occurrence).
    void sommaFrequenze(const Ruota &altra)
    {
        for (std::size_t n = 0; n < numeri.size(); ++n)
            numeri[n].fre += altra.numeri[n].fre;
    }

    // The cell of number n after the last counted draw c.
    void finale(int n, int c, Cella &x) const
    {
        const VoceRuota &v = numeri[std::size_t(n)];
        x.Rc = c - v.rc;
        x.Sto = v.sto;
        x.Fre = v.fre;
        x.UR = v.ur;
        x.estrazioneUltima = estrazioneDi[std::size_t(v.rc)];
        x.estrazioneStorico = v.ultSto;
        x.StoRP = std::max(int(v.storp), storpGruppo[std::size_t(v.rc)]);
        x.RP = v.rc > 0 && v.rc <= soglia ? c - ripartenza[std::size_t(v.rc)] : 0;
    }

private:
    std::vector<VoceRuota> numeri;
    std::vector<int> diversi, prima; // the distinct numbers hit in a draw, their last hit before it
    std::unique_ptr<int[]> ripartenza;   // group t: counter of its last restart while running
    std::unique_ptr<int[]> storpGruppo;  // group t: longest position delay completed since t
    std::unique_ptr<int[]> estrazioneDi; // counter -> draw
    int gruppi = 0;                      // groups the three buffers hold
    // Threshold of the last counted draw: the groups 0 < t <= soglia are running.
    int soglia = 0;
};

// The wheels' buffers, kept by each thread from one pass to the next: a pass borrows them
// and gives them back at its end (a pass started while another runs, from its progress
// report, finds none and makes its own).
struct SpazioPrestato
{
    std::vector<Ruota> ruote;

    SpazioPrestato() : ruote(std::move(riserva())) {}
    ~SpazioPrestato() { riserva() = std::move(ruote); }
    SpazioPrestato(const SpazioPrestato &) = delete;
    SpazioPrestato &operator=(const SpazioPrestato &) = delete;

    static std::vector<Ruota> &riserva()
    {
        thread_local std::vector<Ruota> r;
        return r;
    }
};

} // namespace TabelleEstratti
