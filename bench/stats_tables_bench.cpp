// The statistics pass of the table of drawn numbers over the whole real Lotto archive,
// eleven wheels and all 90 numbers (current, record and position delays, frequencies,
// dates, then the latest delays), next to its limit: one plain pass over the draws that
// touches each drawn number once. The pass is timed warm (buffers of an earlier pass
// reused) and as the first pass of a thread, each with its ratio to the plain pass.
#include "lottoreale.h"

#include <stats/tables/statisticheestratti.h>
#include <stats/tables/vettori.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <thread>
#include <vector>

namespace {

using LottoBench::reale;

// The plain pass over the archive's range, the best of a few runs in thread time.
double secondiPassoUnico(const cl_archivio &a)
{
    return LottoBench::secondiPassoUnico(a, a.iniric, a.finric, true);
}

// The goal: the statistics pass within ten plain passes. "x_plain" is the pass over the
// plain pass (the best run of each in thread time, against the loaded machine's noise),
// "goal_x" the goal.
void rapporto(benchmark::State &state, const cl_archivio &a, double migliore)
{
    const double passo = secondiPassoUnico(a);
    state.counters["x_plain"] = migliore / passo;
    state.counters["goal_x"] = 10;
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["plain_ms"] = passo * 1e3;
}

// The pass as a window repeats it: the scratch buffers of the earlier pass are reused.
void BM_StatisticheEstrattiLotto(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    TabelleEstratti::Opzioni o;
    TabelleEstratti::Statistiche s;
    TabelleEstratti::Calcola(*a, o, s);
    double migliore = 1e9;
    for (auto _ : state) {
        const double t0 = secondiThread();
        benchmark::DoNotOptimize(TabelleEstratti::Calcola(*a, o, s));
        benchmark::DoNotOptimize(s.celle.data());
        migliore = std::min(migliore, secondiThread() - t0);
    }
    state.counters["draws"] = a->NumeroEstrazioni;
    rapporto(state, *a, migliore);
}
BENCHMARK(BM_StatisticheEstrattiLotto)->Unit(benchmark::kMillisecond);

// The pass warm with each vector width the processor runs (bytes: 16 is every x86-64's).
void BM_StatisticheEstrattiLotto_Vettori(benchmark::State &state)
{
    const int byte = int(state.range(0));
    if (!TabelleEstratti::larghezzaDisponibile(byte)) {
        state.SkipWithError("vector width not available");
        return;
    }
    TabelleEstratti::impostaLarghezzaVettori(byte);
    BM_StatisticheEstrattiLotto(state);
    TabelleEstratti::impostaLarghezzaVettori(0);
}
BENCHMARK(BM_StatisticheEstrattiLotto_Vettori)->ArgName("byte")->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

// The first pass of a window: on a thread of its own, with no buffers from an earlier pass
// (the time is the pass alone, not the thread's start).
void BM_StatisticheEstrattiLotto_PrimoPasso(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    double migliore = 1e9;
    for (auto _ : state) {
        double secondi = 0;
        std::thread t([&] {
            TabelleEstratti::Statistiche s;
            const double t0 = secondiThread();
            benchmark::DoNotOptimize(TabelleEstratti::Calcola(*a, {}, s));
            benchmark::DoNotOptimize(s.celle.data());
            secondi = secondiThread() - t0;
        });
        t.join();
        state.SetIterationTime(secondi);
        migliore = std::min(migliore, secondi);
    }
    rapporto(state, *a, migliore);
}
BENCHMARK(BM_StatisticheEstrattiLotto_PrimoPasso)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StatisticheEstrattiLotto_PassoUnico(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    const Archivi::MatriceEstrazioni m = a->getMatriceEstr();
    std::vector<int> fre(12 * 91);
    for (auto _ : state)
        LottoBench::passoUnico(*a, m, fre, a->iniric, a->finric);
}
BENCHMARK(BM_StatisticheEstrattiLotto_PassoUnico)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Parts of the pass: the latest delays alone, and the copy of the draws it reads.
void BM_StatisticheEstrattiLotto_UltimiRitardi(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    TabelleEstratti::Statistiche s;
    TabelleEstratti::Calcola(*a, {}, s);
    for (auto _ : state)
        TabelleEstratti::UltimiRitardi(*a, {}, s);
}
BENCHMARK(BM_StatisticheEstrattiLotto_UltimiRitardi)->Unit(benchmark::kMillisecond);

void BM_StatisticheEstrattiLotto_CopiaEstrazioni(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(a->getMatriceEstr());
}
BENCHMARK(BM_StatisticheEstrattiLotto_CopiaEstrazioni)->Unit(benchmark::kMillisecond);

} // namespace
