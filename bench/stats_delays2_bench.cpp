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

namespace {

double secondi(const std::chrono::steady_clock::time_point &inizio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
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
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const RitardiRecenti::Risultato r = RitardiRecenti::Calcola(*a, o);
        benchmark::DoNotOptimize(r.righe.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 3;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnita(*a, 2);
    state.counters["goal_x"] = 2;
}
BENCHMARK(BM_RitardiRecentiAmbiUnaRuota30)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_RitardoGlobale30(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("real Lotto archive missing");
        return;
    }
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const RitardoGlobale::Risultato r = RitardoGlobale::Calcola(*a, 30);
        benchmark::DoNotOptimize(r.slot.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 6;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnico(*a, a->iniric, a->finric);
    state.counters["goal_x"] = 35;
}
BENCHMARK(BM_RitardoGlobale30)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SpaziDeterminati(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("real Lotto archive missing");
        return;
    }
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const SpaziDeterminati::Risultato r = SpaziDeterminati::Calcola(*a);
        benchmark::DoNotOptimize(r.spazi.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 8;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnico(*a, a->iniric, a->finric);
    state.counters["goal_x"] = 50;
}
BENCHMARK(BM_SpaziDeterminati)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
