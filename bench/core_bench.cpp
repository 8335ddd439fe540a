// Core arithmetic: the triple index table, triple lookups, the Mersenne Twister.
#include <core/combinatoria.h>
#include <core/modmersenne.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Building the 91^3 table the way the start-up does (a fresh table each iteration).
void BM_CreaIndiceTerni(benchmark::State &state)
{
    for (auto _ : state) {
        auto t = std::make_unique<std::int32_t[]>(Principale::Detail::kCelleTerni);
        Principale::Detail::riempiTabellaTerni(t.get());
        benchmark::DoNotOptimize(t.get());
    }
}
BENCHMARK(BM_CreaIndiceTerni)->Unit(benchmark::kMillisecond);

// The program's own entry point, timed once (it builds the table only the first time).
void BM_CreaIndiceTerniPrimaVolta(benchmark::State &state)
{
    for (auto _ : state)
        Principale::CreaIndiceTerni();
}
BENCHMARK(BM_CreaIndiceTerniPrimaVolta)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IndiceTerniTuttiITerni(benchmark::State &state)
{
    Principale::CreaIndiceTerni();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int a = 1; a <= 88; ++a)
            for (int b = a + 1; b <= 89; ++b)
                for (int c = b + 1; c <= 90; ++c)
                    sum += Principale::IndiceTerni(c, a, b);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Principale::kTerni);
}
BENCHMARK(BM_IndiceTerniTuttiITerni)->Unit(benchmark::kMicrosecond);

void BM_Mersenne1e6(benchmark::State &state)
{
    modMersenne::Inizializza(5489);
    for (auto _ : state) {
        std::uint32_t x = 0;
        for (int i = 0; i < 1000000; ++i)
            x ^= std::uint32_t(modMersenne::Genera32());
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_Mersenne1e6)->Unit(benchmark::kMillisecond);

} // namespace
