// The annealing record search on twelve covering designs C(v, k, t) (g = i = t, one prize), fixed
// seeds, four threads, against the best-known sizes of the public covering tables. Each case stops
// at its best-known size or after its budget of seconds (wall clock, a minute:
// CERULVANE_SECONDI_RICOTTURA overrides it for shorter runs). Counters: colonne reached, secondi to
// reach it (the time of the last record), x_migliore = colonne / best known, beside obiettivo5 (the
// best known plus 5 %, rounded down) and x_obiettivo5 = colonne / obiettivo5 (at most 1 meets the
// goal). As in the generator, the plain largest-coverage greedy, a known construction of the case
// and the systems kept by groups of permutations (found in the share QuotaOrbite of the budget)
// are the search's starts, each shown as it comes; the sizes shown at a tenth and at half of the
// budget are set against the greedy and against the best known plus 10 %.
// BM_RicotturaAltriCasi runs further cases against the Schonheim lower bound (x_limite =
// colonne / bound; the best known lies between the two).
#include "generator/costruzioninote.h"
#include "generator/datigeneratore.h"
#include "generator/fontecasuale.h"
#include "generator/partenzecopertura.h"
#include "generator/ricercaorbite.h"
#include "generator/ricercaricottura.h"
#include "generator/riduzione.h"

#include "coperturaverificata.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace generatore;

namespace generator_ricottura_bench {

struct Disegno
{
    int v, k, t;
    long long migliore;
};

constexpr Disegno disegni[] = {
    {10, 5, 3, 17},  {14, 5, 3, 43},  {16, 6, 3, 38},  {20, 6, 3, 71},  {21, 6, 3, 77},   {20, 5, 3, 133},
    {22, 5, 3, 172}, {30, 6, 3, 225}, {18, 6, 4, 236}, {15, 6, 4, 117}, {20, 5, 4, 1063}, {30, 5, 2, 48},
};

double secondiPerCaso()
{
    const char *s = std::getenv("CERULVANE_SECONDI_RICOTTURA");
    return s && std::atof(s) > 0 ? std::atof(s) : 60.0;
}

struct Esito
{
    long long colonne;
    double secondi;
    // The size shown (the reduced system until the first record) at a tenth, at half and at the
    // end of the budget, from the start of the search.
    long long mostrate10, mostrate50;
};

// A reduction, then the search on four threads until `migliore` columns or the budget.
Esito cerca(const Disegno &c, std::uint32_t seme)
{
    cl_DatiGeneratore d;
    d.numNumeri = c.v;
    d.lunghezzaColonna = c.k;
    d.sorteGarantita = d.numeriDaIndovinare = c.t;
    d.riduzioneAttiva = true;
    d.tuttiINumeri = true;
    d.inizia();
    d.targetDaCoprire = d.numTarget;
    FonteCasuale caso(12345);
    cl_Riduzione rid(d, caso);
    ParametriRiduzione par;
    par.ottimizzazione = Ottimizzazione::Primato1;
    const double budget = secondiPerCaso();
    std::chrono::steady_clock::time_point inizio;
    double ultimo = 0;
    long long mostrate10 = 0, mostrate50 = 0;
    const auto mostra = [&](double adesso) {
        if (adesso <= 0.1 * budget)
            mostrate10 = d.numColonne();
        if (adesso <= 0.5 * budget)
            mostrate50 = d.numColonne();
    };
    par.ricercaPrimato = [&](Ottimizzazione) {
        inizio = std::chrono::steady_clock::now();
        mostra(0);
        // The search ends at the best-known size (the reduction before it runs whole).
        d.controllo = [&] { return d.numColonne() <= c.migliore; };
        d.nuovoRecord = [&] {
            const auto adesso = std::chrono::steady_clock::now();
            ultimo = std::chrono::duration<double>(adesso - inizio).count();
            mostra(ultimo);
        };
        cl_RicercaRicottura ricerca(d, seme);
        ricerca.thread = 4;
        // As the generator does: the greedy, a known construction of the case and the systems
        // kept by groups of permutations, found in the share QuotaOrbite of the seconds, are the
        // starts.
        ParametriOrbite po;
        po.v = c.v;
        po.k = c.k;
        po.t = c.t;
        po.seme = seme;
        PreparaPartenze(d, ricerca, po, 4, budget);
        if (!ricerca.RicercaPrimato())
            throw std::runtime_error("ricerca non adatta");
    };
    rid.Riduci(par);
    if (!BenchCopertura::copre(d))
        throw std::runtime_error("sistema non valido");
    return {d.numColonne(), ultimo, mostrate10, mostrate50};
}

// Beside the sizes: avida, the plain largest-coverage greedy of the case, and x_avida10 = the
// size shown at a tenth of the budget / avida; obiettivo50 = the best known plus 10 % (rounded
// down) and x_obiettivo50 = the size shown at half the budget / obiettivo50 (at most 1 meets
// each goal).
void BM_RicotturaCoperture(benchmark::State &state)
{
    const Disegno &c = disegni[state.range(0)];
    Esito e{};
    for (auto _ : state)
        e = cerca(c, 2024U + static_cast<std::uint32_t>(state.range(0)));
    const auto obiettivo5 = static_cast<long long>(std::floor(double(c.migliore) * 1.05));
    const auto obiettivo50 = static_cast<long long>(std::floor(double(c.migliore) * 1.10));
    const long long avida = BenchCopertura::avida(c.v, c.k, c.t);
    state.SetLabel("C(" + std::to_string(c.v) + "," + std::to_string(c.k) + "," + std::to_string(c.t) + ")");
    state.counters["colonne"] = static_cast<double>(e.colonne);
    state.counters["migliore"] = static_cast<double>(c.migliore);
    state.counters["obiettivo5"] = static_cast<double>(obiettivo5);
    state.counters["x_migliore"] = double(e.colonne) / double(c.migliore);
    state.counters["x_obiettivo5"] = double(e.colonne) / double(obiettivo5);
    state.counters["secondi"] = e.secondi;
    state.counters["mostrate10"] = static_cast<double>(e.mostrate10);
    state.counters["avida"] = static_cast<double>(avida);
    state.counters["x_avida10"] = double(e.mostrate10) / double(avida);
    state.counters["mostrate50"] = static_cast<double>(e.mostrate50);
    state.counters["obiettivo50"] = static_cast<double>(obiettivo50);
    state.counters["x_obiettivo50"] = double(e.mostrate50) / double(obiettivo50);
}
BENCHMARK(BM_RicotturaCoperture)->DenseRange(0, 11)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr Disegno altri[] = {
    {25, 6, 4, 0}, {30, 6, 4, 0}, {28, 5, 3, 0}, {24, 6, 3, 0}, {26, 6, 4, 0}, {29, 6, 4, 0},
    {20, 6, 4, 0}, {30, 6, 2, 0}, {25, 5, 4, 0}, {30, 5, 3, 0}, {22, 6, 4, 0}, {29, 6, 3, 0},
};

void BM_RicotturaAltriCasi(benchmark::State &state)
{
    Disegno c = altri[state.range(0)];
    c.migliore = generatore::LimiteSchoenheim(c.v, c.k, c.t);
    Esito e{};
    for (auto _ : state)
        e = cerca(c, 4048U + static_cast<std::uint32_t>(state.range(0)));
    state.SetLabel("C(" + std::to_string(c.v) + "," + std::to_string(c.k) + "," + std::to_string(c.t) + ")");
    state.counters["colonne"] = static_cast<double>(e.colonne);
    state.counters["limite"] = static_cast<double>(c.migliore);
    state.counters["x_limite"] = double(e.colonne) / double(c.migliore);
    state.counters["secondi"] = e.secondi;
}
BENCHMARK(BM_RicotturaAltriCasi)->DenseRange(0, 11)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace generator_ricottura_bench
