// The multi-wheel statistics over the whole real Lotto archive, all 90 numbers and the eleven
// wheels selected, next to their limits: the synchronous numbers and quintuples (20 ms each),
// the never-drawn triples per pair and on all wheels (10 ms), and the triples per pair of a
// one-draw range on one wheel, over 116,000 listed (100 ms). Each benchmark reports its best
// run in ms ("best_ms"), its limit ("goal_ms") and their ratio ("x_goal").
#include "lottoreale.h"

#include <stats/tables/cinquinesincrone.h>
#include <stats/tables/sincrononi.h>
#include <stats/tables/ternivergini.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using LottoBench::reale;

// Times f over the state's iterations on the archive as prepared and sets the counters.
template <typename F>
void misuraMultiruota(benchmark::State &state, double goalMs, F &&f)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    a->attivaTutte();
    a->iniric = 1;
    a->finric = a->NumeroEstrazioni;
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    double migliore = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f(*a);
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = goalMs;
    state.counters["x_goal"] = migliore * 1e3 / goalMs;
}

void BM_SincrononiLotto(benchmark::State &state)
{
    misuraMultiruota(state, 20, [&](cl_00_archivioita &a) {
        Sincrononi::Risultato r;
        benchmark::DoNotOptimize(Sincrononi::Calcola(a, int(state.range(0)), r));
    });
}
BENCHMARK(BM_SincrononiLotto)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

// Filter 1 (two synchronous numbers), played in full or restricted; filter 0 in full.
void BM_CinquineSincroneLotto(benchmark::State &state)
{
    misuraMultiruota(state, 20, [&](cl_00_archivioita &a) {
        CinquineSincrone::Risultato r;
        CinquineSincrone::Calcola(a, {int(state.range(0)), 227, state.range(1) != 0}, r);
        benchmark::DoNotOptimize(r.daSfaldare.data());
    });
}
BENCHMARK(BM_CinquineSincroneLotto)->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMillisecond);

void BM_TerniVerginiPerAmboLotto(benchmark::State &state)
{
    misuraMultiruota(state, 10, [](cl_00_archivioita &a) {
        TerniVergini::RisultatoAmbo r;
        TerniVergini::PerAmbo(a, 0, r);
        benchmark::DoNotOptimize(r.terni.data());
    });
}
BENCHMARK(BM_TerniVerginiPerAmboLotto)->Unit(benchmark::kMillisecond);

void BM_TerniVerginiATutteLotto(benchmark::State &state)
{
    misuraMultiruota(state, 10, [](cl_00_archivioita &a) {
        TerniVergini::RisultatoTutte r;
        TerniVergini::ATutte(a, 0, r);
        benchmark::DoNotOptimize(r.terni.data());
    });
}
BENCHMARK(BM_TerniVerginiATutteLotto)->Unit(benchmark::kMillisecond);

// The last draw on Bari alone: every triple but the 860 its pairs cover is listed.
void BM_TerniVerginiUnaEstrazione(benchmark::State &state)
{
    misuraMultiruota(state, 100, [](cl_00_archivioita &a) {
        a.iniric = a.NumeroEstrazioni;
        for (int w = 2; w <= 11; ++w)
            a.setRuotaSel(w, false);
        TerniVergini::RisultatoAmbo r;
        TerniVergini::PerAmbo(a, 0, r);
        benchmark::DoNotOptimize(r.terni.data());
        a.iniric = 1;
        for (int w = 2; w <= 11; ++w)
            a.setRuotaSel(w, true);
    });
}
BENCHMARK(BM_TerniVerginiUnaEstrazione)->Unit(benchmark::kMillisecond);

} // namespace
