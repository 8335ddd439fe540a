// The draw simulation: 1,000,000 Lotto draws on 10 wheels against one formation, next to its
// limit, drawing the same numbers with the same generator and nothing else.
#include <stats/delays/simulazioneestrazioni.h>

#include <core/modmersenne.h>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>

namespace {

namespace Sim = SimulazioneEstrazioni;

constexpr std::int32_t kEstrazioni = 1000000;
constexpr int kRuote = 10;

double secondi(const std::chrono::steady_clock::time_point &inizio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

// The draws alone: five numbers of 90 per wheel, kept in a buffer and summed so that the
// compiler keeps them.
double secondiSoloEstrazioni()
{
    Sim::Generatore g(17);
    std::array<std::int16_t, 5> e{};
    std::int64_t somma = 0;
    const auto inizio = std::chrono::steady_clock::now();
    for (std::int32_t i = 0; i < kEstrazioni; ++i)
        for (int w = 0; w < kRuote; ++w) {
            Principale::EstraiDistinti(g, 5, 90, e.data());
            somma += e[0];
        }
    benchmark::DoNotOptimize(somma);
    return secondi(inizio);
}

void BM_SimulazioneLotto10Ruote(benchmark::State &state)
{
    Sim::Parametri p;
    p.estrazioni = kEstrazioni;
    p.ruote = kRuote;
    p.sorte = 2;
    p.numeri = 5;
    double migliore = 1e9;
    for (auto _ : state) {
        Sim::Generatore g(17);
        const auto inizio = std::chrono::steady_clock::now();
        const Sim::Esito e = Sim::Simula(p, g);
        benchmark::DoNotOptimize(e.presenze);
        migliore = std::min(migliore, secondi(inizio));
    }
    state.counters["best_s"] = migliore;
    state.counters["goal_s"] = 1;
    state.counters["x_draws"] = migliore / secondiSoloEstrazioni();
    state.counters["goal_x"] = 1.5;
}
BENCHMARK(BM_SimulazioneLotto10Ruote)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
