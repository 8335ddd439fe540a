// The windows on number classes, sums and distances on the real Lotto archive (eleven wheels,
// whole range), next to their limits measured in the same run: the sums and distances' single
// pass (five tables and the delays at outing) against the pass over the drawn pairs; the
// homogeneous groups against the pass over the drawn numbers.
#include "lottoreale.h"

#include <stats/classes/gruppiomogenei.h>
#include <stats/classes/sommedistanze.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double secondi(const std::chrono::steady_clock::time_point &inizio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

void BM_SommeDistanze(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("real Lotto archive missing");
        return;
    }
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const SommeDistanze::Risultato r = SommeDistanze::Calcola(*a);
        benchmark::DoNotOptimize(r.tabelle[1].valori.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 5;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnita(*a, 2);
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_SommeDistanze)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_GruppiOmogeneiCifreAmbo(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("real Lotto archive missing");
        return;
    }
    const QList<bool> posizioni{false, true, true, true, true, true};
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const GruppiOmogenei::Risultato r = GruppiOmogenei::Calcola(*a, {6, 2, posizioni});
        benchmark::DoNotOptimize(r.ultima.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnico(*a, a->iniric, a->finric);
}
BENCHMARK(BM_GruppiOmogeneiCifreAmbo)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
