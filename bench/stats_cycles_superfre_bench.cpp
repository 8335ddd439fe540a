// The super-frequent search and the unstable equilibrium on the real Lotto archive (90 numbers,
// eleven wheels, whole range), each next to its limit measured in the same run. Times are the
// best of the runs in thread time.
#include "lottoreale.h"

#include <stats/cycles/superfrequenti.h>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using LottoBench::reale;

template <typename Calcolo>
double migliore(benchmark::State &state, Calcolo calcolo)
{
    double m = 1e9;
    for (auto _ : state) {
        const double t0 = secondiThread();
        calcolo();
        m = std::min(m, secondiThread() - t0);
    }
    return m;
}

template <typename Calcolo>
double miglioreDi(int volte, Calcolo calcolo)
{
    double m = 1e9;
    for (int i = 0; i < volte; ++i) {
        const double t0 = secondiThread();
        calcolo();
        m = std::min(m, secondiThread() - t0);
    }
    return m;
}

// "Continua" 10/10, Ambo, minimum 1, guarantee 80 %: the copy of the draws, presences,
// ranking, reduction and final evaluation; the limit is one run of the formation test on the
// full selection.
void BM_SuperFrequentiContinuaAmbo(benchmark::State &state)
{
    const cl_archivio *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    CicliFormazioni::Opzioni oc;
    oc.durata = 10;
    oc.passo = 10;
    const CicliFormazioni::Cicli cicli = CicliFormazioni::DividiCicli(*a, oc);
    SuperFrequenti::Opzioni o;
    o.sorte = 2;
    o.presenzeMin = 1;
    o.garanzia = 80;
    o.durata = 10;
    for (int p = 1; p <= 5; ++p)
        o.posizioni[std::size_t(p)] = true;
    int rimossi = 0;
    const double m = migliore(state, [&] {
        const SuperFrequenti::Dati d = SuperFrequenti::Prepara(*a, cicli, o);
        const SuperFrequenti::Risultato r = SuperFrequenti::Cerca(d);
        rimossi = r.selezionati - r.numeriFormazione;
        benchmark::DoNotOptimize(r.frequenzaTotale);
    });
    const SuperFrequenti::Dati d = SuperFrequenti::Prepara(*a, cicli, o);
    SuperFrequenti::Formazione tutti{};
    for (int n = 1; n <= 90; ++n)
        tutti[std::size_t(n)] = a->getNumero(n);
    std::vector<int> fr;
    std::int64_t tot = 0;
    const double prova = miglioreDi(20, [&] { benchmark::DoNotOptimize(SuperFrequenti::VerificaFormazione(d, tutti, fr, tot)); });
    state.counters["best_ms"] = m * 1e3;
    state.counters["goal_ms"] = 10;
    state.counters["test_ms"] = prova * 1e3;
    state.counters["x_test"] = m / prova;
    state.counters["goal_x"] = 20;
    state.counters["removed"] = rimossi;
}
BENCHMARK(BM_SuperFrequentiContinuaAmbo)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
