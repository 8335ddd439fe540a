// Stake progressions: 1,000 draws with a capital of 10,000,000 and an increment of 0.05,
// goals that need stakes in the thousands (terno on three numbers, amount goal 5,000,000 and
// 30 %), against evaluating the one stake each draw ends on: its spending, net win, profit and
// ratio (goal: under 5 ms and within 3x), alone and right after a lookup in a QHash keyed by
// QString (dopo_hash).
#include "ricercahash.h"
#include "secondithread.h"

#include <core/statovettoriale.h>
#include <plays/progressione.h>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

Progressioni::Parametri parametri()
{
    Progressioni::Parametri p;
    p.numeriBolletta = 3;
    p.sorte = 3;
    p.estrazioniGioco = 1000;
    p.capitale = Progressioni::kCapitaleMassimo;
    p.incremento = Vb::kCurrencyScale / 20;
    p.utileMinimo = 5'000'000 * Vb::kCurrencyScale;
    p.utileMinimoPerc = 30;
    return p;
}

// The limit: the final stake of each draw evaluated once.
double unaPostaPerEstrazione(const Progressioni::Parametri &p, const std::vector<Vb::Currency> &poste)
{
    const double premio = Progressioni::PremioUnitario(p);
    const int costo = Progressioni::FattoreCosto(p);
    Vb::Currency spesa = 0;
    double s = 0;
    for (const Vb::Currency posta : poste) {
        spesa += posta * costo;
        const Vb::Currency utile = Progressioni::VincitaNetta(posta, premio, 1) - spesa;
        s += double(utile) / double(spesa);
    }
    return s;
}

void BM_CalcolaProgressione(benchmark::State &state)
{
    const Progressioni::Parametri p = parametri();
    const Progressioni::Esito e = Progressioni::CalcolaProgressione(p);
    if (e.stato != Progressioni::Esito::Completato) {
        state.SkipWithError("the run did not complete");
        return;
    }
    const bool dopoHash = state.range(0) != 0;
    double migliore = 1e9;
    for (auto _ : state) {
        if (dopoHash)
            benchmark::DoNotOptimize(ricercaInHash());
        const double t0 = secondiThread();
        const Progressioni::Esito x = Progressioni::CalcolaProgressione(p);
        benchmark::DoNotOptimize(x.risultati.posteProg.data());
        migliore = std::min(migliore, secondiThread() - t0);
    }
    // The limit in a clean vector state, whatever ran before.
    Principale::PulisciStatoVettoriale();
    double limite = 1e9;
    for (int i = 0; i < 50; ++i) {
        const double t0 = secondiThread();
        benchmark::DoNotOptimize(unaPostaPerEstrazione(p, e.risultati.posteProg));
        limite = std::min(limite, secondiThread() - t0);
    }
    state.counters["first_stake"] = Vb::fromCurrency(e.risultati.posteProg.front());
    state.counters["last_stake"] = Vb::fromCurrency(e.risultati.posteProg.back());
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 5;
    state.counters["one_stake_ms"] = limite * 1e3;
    state.counters["x_one_stake"] = migliore / limite;
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_CalcolaProgressione)
    ->ArgName("dopo_hash")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
