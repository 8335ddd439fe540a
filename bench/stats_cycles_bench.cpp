// Repetitions, presences and cycles on the real Lotto archive (90 numbers, eleven wheels,
// whole range), each next to its limit in the same run: the plain pass that touches each
// drawn number once ("x_plain"), or each drawn pair of each wheel once through IndiceAmbo
// ("x_pairs"). Times are the best of the runs in thread time.
#include "applicazionebench.h"
#include "lottoreale.h"
#include "tempomigliore.h"

#include <stats/cycles/analisicolonne.h>
#include <stats/cycles/analisidinamica.h>
#include <stats/cycles/frmdyn.h>

#include <platform/picturebox.h>
#include <stats/cycles/presenzemultiple.h>
#include <stats/cycles/ripetizioni.h>

#include <core/combinatoria.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using LottoBench::reale;
constexpr auto kThread = TempoMigliore::Orologio::Thread;

void rapportoSingolo(benchmark::State &state, const cl_archivio &a, double migliore, double goalX, double goalMs)
{
    const double passo = LottoBench::secondiPassoUnico(a, a.iniric, a.finric, true);
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = goalMs;
    state.counters["plain_ms"] = passo * 1e3;
    state.counters["x_plain"] = migliore / passo;
    state.counters["goal_x"] = goalX;
}

// Per-number repetitions, "Ruote incrociate", 18 following draws.
void BM_RipetizioniPerNumeroIncrociate18(benchmark::State &state)
{
    const cl_archivio *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    Ripetizioni::OpzioniPerNumero o;
    o.incrociate = true;
    o.successive = 18;
    const double m = TempoMigliore::perIterazione(state, [&] {
        benchmark::DoNotOptimize(Ripetizioni::CalcolaPerNumero(*a, o));
    }, kThread);
    rapportoSingolo(state, *a, m, 12, 2);
}
BENCHMARK(BM_RipetizioniPerNumeroIncrociate18)->Iterations(30)->Unit(benchmark::kMillisecond);

// The general repetition table (no limit of its own: shown for reference).
void BM_RipetizioniGenerale(benchmark::State &state)
{
    const cl_archivio *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    const double m = TempoMigliore::perIterazione(state, [&] {
        benchmark::DoNotOptimize(Ripetizioni::CalcolaGenerale(*a, {}));
    }, kThread);
    state.counters["best_ms"] = m * 1e3;
}
BENCHMARK(BM_RipetizioniGenerale)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_PresenzeMultipleCoppie(benchmark::State &state)
{
    const cl_archivio *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    const double m = TempoMigliore::perIterazione(state, [&] {
        benchmark::DoNotOptimize(PresenzeMultiple::Conta(*a, PresenzeMultiple::Tipo::Coppie, 0));
    }, kThread);
    const double passo = LottoBench::secondiPassoUnita(*a, 2);
    state.counters["best_ms"] = m * 1e3;
    state.counters["goal_ms"] = 4;
    state.counters["pairs_ms"] = passo * 1e3;
    state.counters["x_pairs"] = m / passo;
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_PresenzeMultipleCoppie)->Iterations(20)->Unit(benchmark::kMillisecond);

// Column analysis, "Somma Ritardi Numeri", eleven wheels.
void BM_AnalisiColonneSommaRitardi(benchmark::State &state)
{
    const cl_archivio *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    // As a window repeats it: the series of the earlier run reused.
    AnalisiColonne::Serie s = AnalisiColonne::Calcola(*a, AnalisiColonne::Tipo::SommaRitardi);
    const double m = TempoMigliore::perIterazione(state, [&] {
        AnalisiColonne::Calcola(*a, AnalisiColonne::Tipo::SommaRitardi, s);
        benchmark::DoNotOptimize(s.valori.data());
    }, kThread);
    rapportoSingolo(state, *a, m, 15, 3);
}
BENCHMARK(BM_AnalisiColonneSommaRitardi)->Iterations(20)->Unit(benchmark::kMillisecond);

// Dynamic analysis: the four series over every draw, eleven wheels.
void BM_AnalisiDinamicaSerie(benchmark::State &state)
{
    const cl_archivio *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    // As a window repeats it: the series of the earlier run reused.
    AnalisiDinamica::Serie s = AnalisiDinamica::Calcola(*a);
    const double m = TempoMigliore::perIterazione(state, [&] {
        AnalisiDinamica::Calcola(*a, s);
        benchmark::DoNotOptimize(s.frequenza.data());
    }, kThread);
    rapportoSingolo(state, *a, m, 10, 2);
}
BENCHMARK(BM_AnalisiDinamicaSerie)->Iterations(20)->Unit(benchmark::kMillisecond);

// One chart redraw of the dynamic analysis (the delay chart, the heaviest: 180 bars), on a
// picture of the window's designed size; "x5" steps every 40 ms.
void BM_AnalisiDinamicaRidisegno(benchmark::State &state)
{
    const cl_archivio *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    applicazioneBench();
    const AnalisiDinamica::Serie s = AnalisiDinamica::Calcola(*a);
    PictureBox pic;
    pic.setDimensioni(630, 240);
    int e = s.n - 400;
    const double m = TempoMigliore::perIterazione(state, [&] {
        DisegnaDinamica(pic, s, ++e, 0);
        benchmark::DoNotOptimize(pic.Image().constBits());
    }, kThread);
    state.counters["best_ms"] = m * 1e3;
    state.counters["goal_ms"] = 5;
}
BENCHMARK(BM_AnalisiDinamicaRidisegno)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
