// The further delay windows on the real Lotto archive (90 numbers, whole range), next to
// their limits measured in the same run: recent delays of every pair on one wheel, 30 delays,
// against the pass over the drawn pairs; the global delay of the first 30, every wheel,
// against the pass over the drawn numbers; the fixed spaces against the same pass.
#include "lottoreale.h"

#include <stats/delays2/ritardirecenti.h>
#include <stats/delays2/ritardoglobale.h>
#include <stats/delays2/spazideterminati.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

double secondi(const std::chrono::steady_clock::time_point &inizio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// Times each run of corsa (which hands its result to DoNotOptimize) and reports the best one
// next to its limits: goalMs milliseconds, and goalX times the reference pass (seconds),
// measured in the same run.
template <typename Corsa>
void misura(benchmark::State &state, Corsa &&corsa, double goalMs, double goalX, const std::function<double()> &passo)
{
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        corsa();
        migliore = std::min(migliore, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = goalMs;
    state.counters["x_pass"] = migliore / passo();
    state.counters["goal_x"] = goalX;
}

void BM_RitardiRecentiAmbiUnaRuota30(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("real Lotto archive missing");
        return;
    }
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1);
    RitardiRecenti::Opzioni o;
    o.modo = RitardiRecenti::Modo::CoppieAmbo;
    o.valori = 30;
    misura(
        state, [&] { benchmark::DoNotOptimize(RitardiRecenti::Calcola(*a, o).righe.data()); }, 3, 2,
        [&] { return LottoBench::secondiPassoUnita(*a, 2); });
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
}
BENCHMARK(BM_RitardiRecentiAmbiUnaRuota30)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_RitardoGlobale30(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("real Lotto archive missing");
        return;
    }
    misura(
        state, [&] { benchmark::DoNotOptimize(RitardoGlobale::Calcola(*a, 30).slot.data()); }, 6, 35,
        [&] { return LottoBench::secondiPassoUnico(*a, a->iniric, a->finric); });
}
BENCHMARK(BM_RitardoGlobale30)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SpaziDeterminati(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("real Lotto archive missing");
        return;
    }
    misura(
        state, [&] { benchmark::DoNotOptimize(SpaziDeterminati::Calcola(*a).spazi.data()); }, 8, 50,
        [&] { return LottoBench::secondiPassoUnico(*a, a->iniric, a->finric); });
}
BENCHMARK(BM_SpaziDeterminati)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
