// The best time of a run, in seconds: over the iterations of a benchmark, or over a few calls
// when a limit is measured in the same run; in wall time, or in the thread's processor time
// (steadier on a loaded machine for single-threaded work).
#pragma once

#include "secondithread.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace TempoMigliore {

enum class Orologio { Parete, Thread };

inline double adesso(Orologio o)
{
    return o == Orologio::Thread ? secondiThread()
                                 : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <typename Corsa>
double una(Corsa &corsa, Orologio o = Orologio::Parete)
{
    const double inizio = adesso(o);
    corsa();
    return adesso(o) - inizio;
}

// Each iteration of the benchmark calls `corsa` once; the best of them.
template <typename Corsa>
double perIterazione(benchmark::State &state, Corsa &&corsa, Orologio o = Orologio::Parete)
{
    double migliore = 1e9;
    for (auto _ : state)
        migliore = std::min(migliore, una(corsa, o));
    return migliore;
}

// The best of `volte` calls.
template <typename Corsa>
double migliore(int volte, Corsa &&corsa, Orologio o = Orologio::Parete)
{
    double m = 1e9;
    for (int i = 0; i < volte; ++i)
        m = std::min(m, una(corsa, o));
    return m;
}

} // namespace TempoMigliore
