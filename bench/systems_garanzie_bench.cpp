// The guarantee table of the system made of the Bari cinquine of the last 100 real Lotto
// draws (89 numbers), m = 1..5 (44,066,837 sets), next to its limit: the bare enumeration of
// the same sets (flag, unflag, count), on one thread and on four. Reports the best run in ms ("best_ms", goal "goal_ms")
// and the ratio to the limit ("x_plain", goal "goal_x").
#include "support/lottostorico.h"

#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/garanzie.h>

#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<cl_sistema> sistemaBari100()
{
    const auto e = LottoStorico::leggi(QStringLiteral(CERULVANE_DRAWS_DIR "/lotto-storico.txt"));
    if (e.size() < 100)
        return nullptr;
    auto s = std::make_unique<cl_sistema>();
    for (std::size_t d = e.size() - 100; d < e.size(); ++d) {
        QStringList v;
        for (int p = 1; p <= 5; ++p)
            v << QString::number(e[d].n[1][std::size_t(p)]);
        s->addFormazioneSil(v.join(QLatin1Char('.')), false);
    }
    s->ricalcola();
    return s;
}

// The limit: every set of m of n numbers entered and left as nested levels, one count each.
struct EnumerazioneNuda
{
    std::array<char, 91> flag{};
    std::int64_t conteggio = 0;
    void livello(int l, int m, int primo, int n)
    {
        for (int c = primo; c <= n - (m - l) - 1; ++c) {
            flag[std::size_t(c)] = 1;
            if (l == m)
                ++conteggio;
            else
                livello(l + 1, m, c + 1, n);
            flag[std::size_t(c)] = 0;
            benchmark::DoNotOptimize(flag.data());
        }
    }
};

double secondiLimite(int n)
{
    double migliore = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        EnumerazioneNuda e;
        for (int m = 1; m <= 5; ++m)
            e.livello(1, m, 0, n);
        benchmark::DoNotOptimize(e.conteggio);
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    return migliore;
}

void BM_GaranzieBari100(benchmark::State &state)
{
    static const std::unique_ptr<cl_sistema> s = sistemaBari100();
    if (!s) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    std::array<bool, Garanzie::kMassimoIndovinati + 1> richiesti{};
    for (int m = 1; m <= 5; ++m)
        richiesti[std::size_t(m)] = true;
    double migliore = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const Garanzie::Risultato r =
            Garanzie::calcola(*s, richiesti, {}, NullProgress::instance(), {}, int(state.range(0)));
        benchmark::DoNotOptimize(r.vincenti);
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    state.counters["sets"] = double(Garanzie::insiemi(s->numeronumeri, richiesti));
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = state.range(0) > 1 ? 500 : 1500;
    state.counters["x_plain"] = migliore / secondiLimite(s->numeronumeri);
    state.counters["goal_x"] = 10;
}
BENCHMARK(BM_GaranzieBari100)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
