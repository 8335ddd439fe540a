// The further delay windows on the real Lotto archive (90 numbers, whole range), next to
// their limits measured in the same run: recent delays of every pair on one wheel, 30 delays,
// against the pass over the drawn pairs; the global delay of the first 30, every wheel,
// against the pass over the drawn numbers; the fixed spaces against the same pass; the
// consecutive delays of 15, every wheel and "Totale", against the same pass; the first 5
// delayed numbers played for Ambo against the analytic board walked over the range.
#include "lottoreale.h"
#include "tempomigliore.h"

#include <stats/boards/cl_tabellone.h>
#include <stats/delays2/primiritardatari.h>
#include <stats/delays2/ritardiconsecutivi.h>
#include <stats/delays2/ritardirecenti.h>
#include <stats/delays2/ritardoglobale.h>
#include <stats/delays2/spazideterminati.h>

#include <benchmark/benchmark.h>

namespace {

void BM_RitardiRecentiAmbiUnaRuota30(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1);
    RitardiRecenti::Opzioni o;
    o.modo = RitardiRecenti::Modo::CoppieAmbo;
    o.valori = 30;
    const double migliore = TempoMigliore::perIterazione(state, [&] {
        const RitardiRecenti::Risultato r = RitardiRecenti::Calcola(*a, o);
        benchmark::DoNotOptimize(r.righe.data());
    });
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
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    const double migliore = TempoMigliore::perIterazione(state, [&] {
        const RitardoGlobale::Risultato r = RitardoGlobale::Calcola(*a, 30);
        benchmark::DoNotOptimize(r.slot.data());
    });
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 6;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnico(*a, a->iniric, a->finric);
    state.counters["goal_x"] = 35;
}
BENCHMARK(BM_RitardoGlobale30)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SpaziDeterminati(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    const double migliore = TempoMigliore::perIterazione(state, [&] {
        const SpaziDeterminati::Risultato r = SpaziDeterminati::Calcola(*a);
        benchmark::DoNotOptimize(r.spazi.data());
    });
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 8;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnico(*a, a->iniric, a->finric);
    state.counters["goal_x"] = 50;
}
BENCHMARK(BM_SpaziDeterminati)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_RitardiConsecutivi15(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    const double migliore = TempoMigliore::perIterazione(state, [&] {
        const RitardiConsecutivi::Risultato r = RitardiConsecutivi::Calcola(*a, 15, false);
        benchmark::DoNotOptimize(r.storie.data());
    });
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 3;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnico(*a, a->iniric, a->finric);
    state.counters["goal_x"] = 20;
}
BENCHMARK(BM_RitardiConsecutivi15)->Iterations(20)->Unit(benchmark::kMillisecond);

// The limit of the back-test: the board built at the start of the range and moved through it,
// a row of every wheel read at each step.
double secondiCamminataTabellone(const cl_archivio &a)
{
    cl_tabellone t(a);
    return TempoMigliore::migliore(10, [&] {
        t.generaTab(a.iniric, false);
        int somma = 0;
        while (t.estrazione < a.finric) {
            t.movenext();
            for (int w = 1; w <= 11; ++w)
                somma += t.getEstratto(3, w, 1);
        }
        benchmark::DoNotOptimize(somma);
    });
}

void BM_PrimiRitardatari5Ambo(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    const double migliore = TempoMigliore::perIterazione(state, [&] {
        const PrimiRitardatari::Risultato r = PrimiRitardatari::Calcola(*a, 5, 2);
        benchmark::DoNotOptimize(r.ruote.data());
    });
    const double camminata = secondiCamminataTabellone(*a);
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["walk_ms"] = camminata * 1e3;
    state.counters["x_walk"] = migliore / camminata;
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_PrimiRitardatari5Ambo)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
