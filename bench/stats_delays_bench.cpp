// The draw simulation: 1,000,000 Lotto draws on 10 wheels against one formation, next to its
// limit, drawing the same numbers with the same generator and nothing else. Record delays and
// the ranking on the real Lotto archive, next to one pass over its drawn pairs (triples).
#include "lottoreale.h"

#include <stats/delays/classificaritardi.h>
#include <stats/delays/ritardistorici.h>
#include <stats/delays/simulazioneestrazioni.h>

#include <core/combinatoria.h>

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

// Record delays and the ranking on the real Lotto archive (all numbers, eleven wheels, whole
// range), next to their limit: one pass over the draws touching each drawn pair (triple) of
// each wheel once, reading and writing its last-hit entry.
namespace {

void storici(benchmark::State &state, int k, int h, double goalX, double goalS)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    RitardiStorici::Opzioni o;
    o.numeri = k;
    o.sorte = h;
    o.separate = true;
    o.posizioni = RitardiStorici::TuttePosizioni();
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const RitardiStorici::Risultato r = RitardiStorici::Calcola(*a, o);
        benchmark::DoNotOptimize(r.classifica.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    if (goalS > 0)
        state.counters["goal_ms"] = goalS * 1e3;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnita(*a, h);
    state.counters["goal_x"] = goalX;
}

void BM_StoriciSeparate2Ambo(benchmark::State &state) { storici(state, 2, 2, 2.5, 0.003); }
void BM_StoriciSeparate4Ambo(benchmark::State &state) { storici(state, 4, 2, 5, 0); }
void BM_StoriciSeparate3Terno(benchmark::State &state) { storici(state, 3, 3, 3, 0); }
BENCHMARK(BM_StoriciSeparate2Ambo)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoriciSeparate4Ambo)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoriciSeparate3Terno)->Iterations(5)->Unit(benchmark::kMillisecond);

// The 100 most delayed formations of 5 numbers at Ambo on wheels 1..10 united.
void BM_Classifica100Cinquine10RuoteUnite(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w <= 10);
    ClassificaRitardi::Opzioni o;
    o.modo = ClassificaRitardi::ModoRuote::Unite;
    o.posizioni = 100;
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const ClassificaRitardi::Risultato r = ClassificaRitardi::Cerca(*a, o);
        benchmark::DoNotOptimize(r.righe.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 10;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnita(*a, 2);
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_Classifica100Cinquine10RuoteUnite)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
