// The pair tables over the whole real Lotto archive, eleven wheels and all 90 numbers, next
// to their limit: one plain pass over the counted draws that touches each drawn pair once
// (about 770,000 pairs). Each benchmark reports its best run in ms ("best_ms", goal
// "goal_ms") and its ratio to the limit ("x_plain", goal "goal_x").
#include "lottoreale.h"

#include <stats/tables/statistichenruote.h>
#include <stats/tables/tabelleambi.h>
#include <stats/tables/triangoloambi.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using LottoBench::reale;

// The limit: every pair of every drawn wheel of every active draw counted once by rank.
void passoAmbi(const cl_archivio &a, const Archivi::MatriceEstrazioni &m, std::vector<int> &volte)
{
    std::fill(volte.begin(), volte.end(), 0);
    LottoBench::ruoteEstratte(a, m, [&](int, const std::uint8_t *x) {
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 5; ++q)
                ++volte[std::size_t(std::min(x[p], x[q]) * 91 + std::max(x[p], x[q]))];
    });
    benchmark::DoNotOptimize(volte.data());
}

double secondiLimite(const cl_archivio &a)
{
    const Archivi::MatriceEstrazioni m = a.getMatriceEstr();
    std::vector<int> volte(91 * 91);
    double migliore = 1e9;
    for (int i = 0; i < 30; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        passoAmbi(a, m, volte);
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    return migliore;
}

// Times f over the state's iterations and sets the counters.
template <typename F>
void misura(benchmark::State &state, double goalMs, double goalX, F &&f)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    a->attivaTutte();
    a->iniric = 1;
    a->finric = a->NumeroEstrazioni;
    double migliore = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f(*a);
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = goalMs;
    state.counters["x_plain"] = migliore / secondiLimite(*a);
    state.counters["goal_x"] = goalX;
}

void BM_AmbiCombinataLotto(benchmark::State &state)
{
    misura(state, 5, 4, [](const cl_archivio &a) {
        TabelleAmbi::Opzioni o;
        TabelleAmbi::TabellaCombinata t;
        benchmark::DoNotOptimize(TabelleAmbi::CalcolaCombinata(a, o, t));
        benchmark::DoNotOptimize(t.ambi.data());
    });
}
BENCHMARK(BM_AmbiCombinataLotto)->Unit(benchmark::kMillisecond);

void BM_AmbiPerRuotaLotto(benchmark::State &state)
{
    misura(state, 5, 4, [](const cl_archivio &a) {
        TabelleAmbi::Opzioni o;
        TabelleAmbi::TabellaRuote t;
        benchmark::DoNotOptimize(TabelleAmbi::CalcolaPerRuota(a, o, t));
        benchmark::DoNotOptimize(t.ambi.data());
    });
}
BENCHMARK(BM_AmbiPerRuotaLotto)->Unit(benchmark::kMillisecond);

// The triangle of one wheel (Bari), record delays of Ambo; against the limit over eleven
// wheels, so its ratio reads against the work of all of them.
void BM_TriangoloAmbiLotto(benchmark::State &state)
{
    misura(state, 3, 4, [](const cl_archivio &a) {
        TabelleAmbi::Triangolo t;
        TabelleAmbi::CalcolaTriangolo(a, 1, TabelleAmbi::Ambo, false, t);
        benchmark::DoNotOptimize(t.Sto.data());
    });
}
BENCHMARK(BM_TriangoloAmbiLotto)->Unit(benchmark::kMillisecond);

// Statistics over N wheels for the delays of pairs, eleven wheels, once the archive's pair
// tables are current (ContaAmbi has run).
void BM_NRuoteAmbiLotto(benchmark::State &state)
{
    if (cl_00_archivioita *a = reale().lotto.get(); a && !a->modoambi) {
        a->attivaTutte();
        a->iniric = 1;
        a->finric = a->NumeroEstrazioni;
        a->ContaAmbi(NullProgress::instance());
    }
    misura(state, 5, 4, [](const cl_archivio &a) {
        NRuote::Risultato r;
        benchmark::DoNotOptimize(NRuote::Calcola(const_cast<cl_archivio &>(a), NRuote::Ambo, NRuote::Ritardi, true, r));
    });
}
BENCHMARK(BM_NRuoteAmbiLotto)->Unit(benchmark::kMillisecond);

} // namespace
