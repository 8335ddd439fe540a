// The best wall time of a run, in seconds: over the iterations of a benchmark, or over a few
// calls when a limit is measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace TempoMigliore {

template <typename Corsa>
double una(Corsa &corsa)
{
    const auto inizio = std::chrono::steady_clock::now();
    corsa();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// Each iteration of the benchmark calls `corsa` once; the best of them.
template <typename Corsa>
double perIterazione(benchmark::State &state, Corsa &&corsa)
{
    double migliore = 1e9;
    for (auto _ : state)
        migliore = std::min(migliore, una(corsa));
    return migliore;
}

// The best of `volte` calls.
template <typename Corsa>
double migliore(int volte, Corsa &&corsa)
{
    double m = 1e9;
    for (int i = 0; i < volte; ++i)
        m = std::min(m, una(corsa));
    return m;
}

} // namespace TempoMigliore
