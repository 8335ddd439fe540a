// The search of one group of permutations at the start of the record searches: a fixed count of
// moves on one thread (so every run gives the same system), on a small group of a case with many
// orbits, where the moves are what the start of a minute's search can afford. Counters: colonne
// (the system found), mosse_al_secondo (the time holds the building of the group's tables too).
#include "generator/gruppiorbite.h"
#include "generator/ricercaorbite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace generatore;

namespace generator_orbite_bench {

struct Caso
{
    int v, k, t;
    const char *gruppo;
    long long mosse;
};

constexpr Caso casi[] = {
    {23, 6, 4, "affine 7 ordine 3 x3", 600000},
    {25, 6, 4, "affine 7 ordine 3 x3", 400000},
    {30, 6, 4, "cicli 6,6,6,6,6", 300000},
};

void BM_OrbiteMosse(benchmark::State &stato)
{
    const Caso &c = casi[stato.range(0)];
    const std::vector<GruppoPermutazioni> gruppi = GruppiPerOrbite(c.v, c.k, c.t);
    const auto g = std::find_if(gruppi.begin(), gruppi.end(), [&](const GruppoPermutazioni &x) { return x.nome == c.gruppo; });
    if (g == gruppi.end())
        throw std::runtime_error(std::string("gruppo mancante: ") + c.gruppo);
    ParametriOrbite p;
    p.v = c.v;
    p.k = c.k;
    p.t = c.t;
    p.seme = 1;
    p.mosse = c.mosse;
    p.secondi = 0;
    long long colonne = 0;
    for (auto _ : stato) {
        const auto s = CoperturaPerOrbite(p, *g);
        colonne = s ? static_cast<long long>(s->size()) : -1;
        benchmark::DoNotOptimize(colonne);
    }
    stato.counters["colonne"] = double(colonne);
    stato.counters["mosse_al_secondo"]
        = benchmark::Counter(double(c.mosse) * double(stato.iterations()), benchmark::Counter::kIsRate);
    stato.SetLabel("C(" + std::to_string(c.v) + "," + std::to_string(c.k) + "," + std::to_string(c.t) + ") " + c.gruppo);
}

BENCHMARK(BM_OrbiteMosse)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace generator_orbite_bench
