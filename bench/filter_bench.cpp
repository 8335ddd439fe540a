// The filter's evaluation, the innermost loop of the system generator: a filter of nine
// active conditions of eight kinds in three groups (an AND group of five with a recovery slot
// and an OR group of four under the base group) on every sestina of 30 numbers and every
// cinquina of the 90, next to its limit, a plain loop that builds the same combinations in
// lexicographic order and sums their numbers. Then the same filter with a tenth condition of
// kind 10 over the last 180 draws of Bari of the real Lotto archive, and valutaPesi of four
// statistical definitions on that archive. Goal: 12 million combinations a second on one
// core and within 15x of the limit. Sviluppa: the same developments through the run's
// lexicographic entry point.
#include "filtroprova.h"
#include "lottoreale.h"

#include <filter/cl_filtro.h>
#include <filter/filtrocompilato.h>

#include <benchmark/benchmark.h>


#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// Every combination of k of the numbers 1..n in lexicographic order, handed to `usa`.
template <typename F>
void sviluppa(int n, int k, F &&usa)
{
    std::array<std::int16_t, 20> c{};
    for (int i = 0; i < k; ++i)
        c[std::size_t(i)] = std::int16_t(i + 1);
    const std::span<const std::int16_t> vista(c.data(), std::size_t(k));
    while (true) {
        usa(vista);
        int i = k - 1;
        while (i >= 0 && c[std::size_t(i)] == n - k + i + 1)
            --i;
        if (i < 0)
            return;
        ++c[std::size_t(i)];
        for (int j = i + 1; j < k; ++j)
            c[std::size_t(j)] = std::int16_t(c[std::size_t(j - 1)] + 1);
    }
}

// The real Lotto archive, made the program's Lotto archive (the condition of kind 10 reads it).
LottoBench::LottoReale &reale()
{
    LottoBench::LottoReale &r = LottoBench::reale();
    if (r.lotto)
        Principale::ImpostaArchivio(0, r.lotto.get());
    return r;
}

void contaCombinazioni(benchmark::State &state, std::int64_t combinazioni)
{
    state.counters["combinazioni/s"] =
        benchmark::Counter(double(combinazioni), benchmark::Counter::kIsIterationInvariantRate);
}

void Limite(benchmark::State &state, int n, int k)
{
    std::int64_t quante = 0;
    for (auto _ : state) {
        std::int64_t somma = 0;
        quante = 0;
        sviluppa(n, k, [&](std::span<const std::int16_t> c) {
            for (std::int16_t x : c)
                somma += x;
            ++quante;
        });
        benchmark::DoNotOptimize(somma);
    }
    contaCombinazioni(state, quante);
}

// The evaluation through the compiled form of a run (made once, as the generator does), or,
// with `semplice`, straight from the records.
void Filtra(benchmark::State &state, int n, int k, bool ripetizioni, bool semplice = false)
{
    if (ripetizioni && !reale().lotto) {
        state.SkipWithError("real Lotto archive missing (the build unpacks data/estrazioni)");
        return;
    }
    const cl_filtro f = FiltroBench::filtroProva(ripetizioni);
    std::optional<CorsaFiltro> corsa;
    if (!semplice)
        corsa.emplace(f);
    std::int64_t quante = 0, passate = 0;
    for (auto _ : state) {
        quante = passate = 0;
        sviluppa(n, k, [&](std::span<const std::int16_t> c) {
            passate += f.Filtra(c) ? 1 : 0;
            ++quante;
        });
        benchmark::DoNotOptimize(passate);
    }
    contaCombinazioni(state, quante);
    state.counters["passate"] = double(passate);
}

// The same filter over a whole development through the run's lexicographic entry point, which
// judges the combinations sharing all but their last number together (as the generator's
// development can).
void Sviluppa(benchmark::State &state, int n, int k, bool ripetizioni)
{
    if (ripetizioni && !reale().lotto) {
        state.SkipWithError("real Lotto archive missing (the build unpacks data/estrazioni)");
        return;
    }
    const cl_filtro f = FiltroBench::filtroProva(ripetizioni);
    const CorsaFiltro corsa(f);
    std::vector<std::int16_t> numeri(static_cast<std::size_t>(n));
    std::iota(numeri.begin(), numeri.end(), std::int16_t(1));
    std::int64_t quante = 0, passate = 0;
    for (auto _ : state) {
        quante = passate = 0;
        corsa.Sviluppa(numeri, k, [&](std::span<const std::int16_t>, std::span<const int>, bool passa) {
            passate += passa ? 1 : 0;
            ++quante;
            return true;
        });
        benchmark::DoNotOptimize(passate);
    }
    contaCombinazioni(state, quante);
    state.counters["passate"] = double(passate);
}

void ValutaPesi(benchmark::State &state)
{
    if (!reale().lotto) {
        state.SkipWithError("real Lotto archive missing (the build unpacks data/estrazioni)");
        return;
    }
    cl_filtro f;
    for (int tipo = 1; tipo <= 4; ++tipo) {
        DefinizionePesi d;
        d.TipoPeso = std::int16_t(tipo);
        d.GiocoPeso = 0;
        for (int w = 1; w <= 11; ++w)
            d.RuotePeso[std::size_t(w)] = true;
        f.Pesi.push_back(d);
    }
    for (auto _ : state) {
        f.valutaPesi();
        benchmark::DoNotOptimize(f.Pesi[4].ValoriPeso[1]);
    }
}

} // namespace

BENCHMARK_CAPTURE(Limite, sestine30, 30, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Filtra, sestine30, 30, 6, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Filtra, sestine30_ripetizioni, 30, 6, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Filtra, sestine30_dai_record, 30, 6, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sviluppa, sestine30, 30, 6, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sviluppa, sestine30_ripetizioni, 30, 6, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Limite, cinquine90, 90, 5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Filtra, cinquine90, 90, 5, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Filtra, cinquine90_ripetizioni, 90, 5, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Sviluppa, cinquine90, 90, 5, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Sviluppa, cinquine90_ripetizioni, 90, 5, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ValutaPesi)->Unit(benchmark::kMillisecond);
