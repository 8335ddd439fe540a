// The annealing record search on twelve covering designs C(v, k, t) (g = i = t, one prize),
// fixed seeds, four threads, against the best-known sizes of the public covering tables. Each
// case stops at its best-known size or after its budget of seconds (wall clock, shorter than a
// minute to keep the whole run reasonable: CERULVANE_SECONDI_RICOTTURA overrides it). Counters:
// colonne reached, secondi taken, x_migliore = colonne / best known, beside obiettivo5 (the
// best known plus 5 %, rounded down) and x_obiettivo5 = colonne / obiettivo5 (at most 1 meets
// the goal).
#include "generator/datigeneratore.h"
#include "generator/fontecasuale.h"
#include "generator/ricercaricottura.h"
#include "generator/riduzione.h"

#include "coperturaverificata.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace generatore;

namespace generator_ricottura_bench {

struct Disegno { int v, k, t; long long migliore; };

constexpr Disegno disegni[] = {
    {10, 5, 3, 17}, {14, 5, 3, 43}, {16, 6, 3, 38},  {20, 6, 3, 71},   {21, 6, 3, 77},  {20, 5, 3, 133},
    {22, 5, 3, 172}, {30, 6, 3, 225}, {18, 6, 4, 236}, {15, 6, 4, 117}, {20, 5, 4, 1063}, {30, 5, 2, 48},
};

double secondiPerCaso()
{
    const char *s = std::getenv("CERULVANE_SECONDI_RICOTTURA");
    return s && std::atof(s) > 0 ? std::atof(s) : 20.0;
}

void BM_RicotturaCoperture(benchmark::State &state)
{
    const Disegno &c = disegni[state.range(0)];
    long long colonne = 0;
    double secondi = 0;
    for (auto _ : state) {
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
        const auto inizio = std::chrono::steady_clock::now();
        par.ricercaPrimato = [&](Ottimizzazione) {
            // The search ends at the best-known size (the reduction before it runs whole).
            d.controllo = [&] { return d.numColonne() <= c.migliore; };
            cl_RicercaRicottura ricerca(d, 2024U + static_cast<std::uint32_t>(state.range(0)));
            ricerca.thread = 4;
            ricerca.secondiMassimi = secondiPerCaso();
            if (!ricerca.RicercaPrimato())
                throw std::runtime_error("ricerca non adatta");
        };
        rid.Riduci(par);
        secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        if (!BenchCopertura::copre(d))
            throw std::runtime_error("sistema non valido");
        colonne = d.numColonne();
    }
    const auto obiettivo5 = static_cast<long long>(std::floor(double(c.migliore) * 1.05));
    state.SetLabel("C(" + std::to_string(c.v) + "," + std::to_string(c.k) + "," + std::to_string(c.t) + ")");
    state.counters["colonne"] = static_cast<double>(colonne);
    state.counters["migliore"] = static_cast<double>(c.migliore);
    state.counters["obiettivo5"] = static_cast<double>(obiettivo5);
    state.counters["x_migliore"] = double(colonne) / double(c.migliore);
    state.counters["x_obiettivo5"] = double(colonne) / double(obiettivo5);
    state.counters["secondi"] = secondi;
}
BENCHMARK(BM_RicotturaCoperture)->DenseRange(0, 11)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace generator_ricottura_bench
