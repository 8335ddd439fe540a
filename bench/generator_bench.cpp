// The generator's reduction and record searches on covering designs, with fixed seeds.
// Best-known sizes C(v, k, t) of the La Jolla Covering Repository; the target is 10 % above.
#include "core/combinatoria.h"
#include "generator/datigeneratore.h"
#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"
#include "generator/ricercariparazione.h"
#include "generator/riduzione.h"

#include "secondithread.h"

#include "coperturaverificata.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <cmath>
#include <stdexcept>
#include <vector>

using namespace generatore;

namespace generator_bench {

struct Copertura { int v, k, t, migliore, obiettivo; };

constexpr Copertura coperture[] = {
    {10, 5, 3, 17, 18}, {12, 6, 3, 15, 16}, {14, 5, 3, 43, 47}, {16, 6, 3, 38, 41}, {20, 6, 3, 71, 78},
};

cl_DatiGeneratore dati(int v, int k, int g, int i)
{
    cl_DatiGeneratore d;
    d.numNumeri = v;
    d.lunghezzaColonna = k;
    d.sorteGarantita = g;
    d.numeriDaIndovinare = i;
    d.riduzioneAttiva = true;
    d.tuttiINumeri = g == i;
    d.inizia();
    d.targetDaCoprire = d.numTarget;
    return d;
}

// Greedy reduction, then the record search of `algoritmo` until the target size or 60 s of
// processor time.
void BM_CoperturaPrimato(benchmark::State &state)
{
    const Copertura &c = coperture[state.range(0)];
    const int algoritmo = static_cast<int>(state.range(1));
    long long colonne = 0;
    for (auto _ : state) {
        cl_DatiGeneratore d = dati(c.v, c.k, c.t, c.t);
        FonteCasuale generale(12345), mersenne(54321);
        // The budget is processor time, so a loaded machine does not shorten the search.
        const std::clock_t inizio = std::clock();
        d.controllo = [&] {
            const bool raggiunto = d.numColonne() <= c.obiettivo && d.targetScoperti == 0;
            return raggiunto || std::clock() - inizio > 60 * CLOCKS_PER_SEC;
        };
        cl_Riduzione rid(d, generale);
        ParametriRiduzione par;
        par.ottimizzazione = algoritmo == 1 ? Ottimizzazione::Primato1 : Ottimizzazione::Primato2;
        par.ricercaPrimato = [&](Ottimizzazione) {
            cl_RicercaRiparazione ricerca(d, generale, mersenne);
            if (algoritmo == 1)
                ricerca.RicercaPrimatoOrtogonale();
            else
                ricerca.RicercaPrimatoRiparazione();
        };
        rid.Riduci(par);
        if (!BenchCopertura::copre(d))
            throw std::runtime_error("sistema non valido");
        colonne = d.numColonne();
    }
    state.counters["colonne"] = static_cast<double>(colonne);
    state.counters["obiettivo"] = c.obiettivo;
    state.counters["migliore"] = c.migliore;
}
BENCHMARK(BM_CoperturaPrimato)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The limit the greedy reduction is measured against: one plain lexicographic pass over all
// C(90, i) targets, computing each rank once.
long long passataTarget90(int i)
{
    long long somma = 0;
    int a[MaxTarget];
    for (int j = 0; j < i; ++j)
        a[j] = j + 1;
    do
        somma += RangoTarget(a, i);
    while (Principale::SottoinsiemeSuccessivo(a, i, 91) >= 0);
    return somma;
}

void BM_PassataTarget90(benchmark::State &state)
{
    const int i = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(passataTarget90(i));
    state.counters["target"] = static_cast<double>(Binomiale(90, i));
}
// The fastest of a few passes over the C(90, i) targets, in seconds.
double tempoPassata90(int i)
{
    double migliore = 1e9;
    for (int r = 0; r < 5; ++r) {
        const double inizio = secondiThread();
        benchmark::DoNotOptimize(passataTarget90(i));
        migliore = std::min(migliore, secondiThread() - inizio);
    }
    return migliore;
}

// A fingerprint of the columns, in store order: the same seed must give the same system.
double firmaColonne(const cl_DatiGeneratore &d)
{
    std::uint32_t h = 2166136261U;
    for (long long c = 1; c <= d.numColonne(); ++c)
        for (int s = 1; s <= d.lunghezzaColonna; ++s)
            h = (h ^ static_cast<std::uint32_t>(d.cella(c, s))) * 16777619U;
    return static_cast<double>(h);
}

// Greedy reduction alone over 90 numbers; x_passata is its processor time over the fastest
// pass over the C(90, i) targets, measured after it in the same process.
void BM_RiduzioneGreedy90(benchmark::State &state)
{
    const int k = static_cast<int>(state.range(0));
    const int g = static_cast<int>(state.range(1));
    const int i = static_cast<int>(state.range(2));
    long long colonne = 0;
    double firma = 0;
    double tempo = 0;
    for (auto _ : state) {
        const double inizio = secondiThread();
        cl_DatiGeneratore d = dati(90, k, g, i);
        d.tuttiINumeri = false;
        FonteCasuale caso(7);
        cl_Riduzione rid(d, caso);
        ParametriRiduzione par;
        rid.Riduci(par);
        tempo = secondiThread() - inizio;
        colonne = d.numColonne();
        firma = firmaColonne(d);
    }
    state.counters["colonne"] = static_cast<double>(colonne);
    state.counters["limite"] = LimiteTeoricoOrtogonale(90, k, g, i);
    state.counters["firma"] = firma;
    state.counters["x_passata"] = tempo / tempoPassata90(i);
}
BENCHMARK(BM_PassataTarget90)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RiduzioneGreedy90)
    ->Args({6, 3, 3})
    ->Args({6, 2, 3})
    ->Args({8, 4, 4})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace generator_bench
