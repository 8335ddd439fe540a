// The statistics built on the analytic boards, on the real Lotto archive (eleven wheels,
// whole range), next to their limits: the triple table scan (goal within 3x of one pass
// touching each drawn triple of each wheel once), the isochronous history of groups of 2 and
// of 3 on all eleven wheels (goal within 5x of one board moved through every draw), the
// geometric search of a three-row pattern (goal under 15 ms and within 10x of that walk),
// the board statistics of one wheel (goal under 5 ms).
#include "lottoreale.h"

#include <core/combinatoria.h>
#include <stats/boards/analisigeometrica.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/boards/numeriisocroni.h>
#include <stats/boards/statisticheanalitico.h>
#include <stats/boards/tabelloneambi.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace stats_boardtables_bench {

using LottoBench::reale;

template <typename F>
double migliore(benchmark::State &state, F &&f)
{
    double m = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        m = std::min(m, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return m;
}

// The limit: each triple of each wheel of each active draw counted once in a per-wheel table.
double secondiTerniUnico(const cl_archivio &a)
{
    const Archivi::MatriceEstrazioni m = a.getMatriceEstr();
    std::vector<std::int32_t> fre(std::size_t(Principale::kTerni + 1) * 11);
    double best = 1e9;
    for (int volta = 0; volta < 10; ++volta) {
        const auto t0 = std::chrono::steady_clock::now();
        std::fill(fre.begin(), fre.end(), 0);
        for (int e = a.finric; e >= a.iniric; --e) {
            if (!a.getEstrProc(e))
                continue;
            const std::uint8_t *r = m.riga(e);
            for (int w = 0; w < 11; ++w) {
                const std::uint8_t *q = r + w * 5;
                if (q[0] == 0)
                    continue;
                std::int32_t *t = fre.data() + std::size_t(w) * std::size_t(Principale::kTerni + 1);
                for (int i = 0; i < 3; ++i)
                    for (int j = i + 1; j < 4; ++j)
                        for (int k = j + 1; k < 5; ++k)
                            ++t[Principale::IndiceTerni(q[i], q[j], q[k])];
            }
        }
        benchmark::DoNotOptimize(fre.data());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

void BM_TabelloneTerni_Scansione(benchmark::State &state)
{
    const cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    TabelloneAmbi::Modello m;
    const double s = migliore(state, [&] { TabelloneAmbi::calcolaRitardi(*a, {3, false}, m); });
    state.counters["best_ms"] = s * 1e3;
    state.counters["x_plain"] = s / secondiTerniUnico(*a);
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_TabelloneTerni_Scansione)->Unit(benchmark::kMillisecond);

// The limit of the board walks: one board moved with movenext through every draw.
double secondiMovenext(const cl_archivio &a)
{
    cl_tabellone t(a);
    double best = 1e9;
    for (int volta = 0; volta < 5; ++volta) {
        const auto t0 = std::chrono::steady_clock::now();
        t.generaTab(a.iniric, false);
        while (t.estrazione < a.finric)
            t.movenext();
        benchmark::DoNotOptimize(t.getMaxRit(0));
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

void BM_Isocroni_Storico(benchmark::State &state)
{
    const cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    const int k = int(state.range(0));
    const double s = migliore(state, [&] {
        benchmark::DoNotOptimize(NumeriIsocroni::cerca(*a, {k, 20, 1, 1, true}).gruppi.size());
    });
    state.counters["best_ms"] = s * 1e3;
    state.counters["x_movenext"] = s / secondiMovenext(*a);
    state.counters["goal_x"] = 5;
}
BENCHMARK(BM_Isocroni_Storico)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_Geometria_TreRighe(benchmark::State &state)
{
    const cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    // P at position 1 of rows 1 and 3, A at position 1 of row 2, Q elsewhere.
    AnalisiGeometrica::Schema s{};
    for (auto &riga : s)
        riga.fill(AnalisiGeometrica::Qualsiasi);
    s[0][0] = s[2][0] = AnalisiGeometrica::Presente;
    s[1][0] = AnalisiGeometrica::Assente;
    std::array<bool, 91> tutti{};
    tutti.fill(true);
    tutti[0] = false;
    AnalisiGeometrica::Risultato r;
    const double t = migliore(state, [&] { AnalisiGeometrica::ricerca(*a, s, tutti, r); });
    state.counters["best_ms"] = t * 1e3;
    state.counters["goal_ms"] = 15;
    state.counters["x_movenext"] = t / secondiMovenext(*a);
    state.counters["goal_x"] = 10;
}
BENCHMARK(BM_Geometria_TreRighe)->Unit(benchmark::kMillisecond);

void BM_StatisticheTabellone_Ruota(benchmark::State &state)
{
    const cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    StatisticheAnalitico::Statistiche st;
    const double t = migliore(state, [&] { StatisticheAnalitico::elabora(*a, 1, st); });
    state.counters["best_ms"] = t * 1e3;
    state.counters["goal_ms"] = 5;
}
BENCHMARK(BM_StatisticheTabellone_Ruota)->Unit(benchmark::kMillisecond);

} // namespace stats_boardtables_bench
