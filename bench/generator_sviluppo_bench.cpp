// The generator's conditioned development: every sestina of 30 numbers through the filter of
// the filter benchmark, kept as a column when accepted, in a whole run of the generator (the
// columns turned into numbers at the end). Goal: within 1.3x of that filter benchmark
// (Filtra/sestine30), which evaluates the same combinations without storing them.
#include "filtroprova.h"

#include <generator/generazione.h>

#include <benchmark/benchmark.h>

namespace generator_sviluppo_bench {

void SviluppoCondizionato(benchmark::State &state)
{
    const cl_filtro f = FiltroBench::filtroProva(false);
    generatore::ParametriGenerazione p;
    for (int n = 1; n <= 30; ++n)
        p.numeri.push_back(n);
    p.lunghezza = 6;
    p.condizionamento = true;
    generatore::Interfaccia ui;
    std::int64_t colonne = 0;
    for (auto _ : state) {
        const generatore::EsitoGenerazione e = generatore::Genera(p, &f, ui);
        colonne = e.colonne.righe;
        benchmark::DoNotOptimize(colonne);
    }
    state.counters["combinazioni/s"] = benchmark::Counter(593775.0, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["colonne"] = double(colonne);
}

} // namespace generator_sviluppo_bench

BENCHMARK(generator_sviluppo_bench::SviluppoCondizionato)->Unit(benchmark::kMillisecond);
