// The super-frequent search and the unstable equilibrium on the real Lotto archive (90 numbers,
// eleven wheels, whole range), each next to its limit measured in the same run. Times are the
// best of the runs in thread time.
#include "lottoreale.h"
#include "tempomigliore.h"

#include <stats/cycles/superfrequenti.h>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using LottoBench::reale;
constexpr auto kThread = TempoMigliore::Orologio::Thread;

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
    const double m = TempoMigliore::perIterazione(state, [&] {
        const SuperFrequenti::Dati d = SuperFrequenti::Prepara(*a, cicli, o);
        const SuperFrequenti::Risultato r = SuperFrequenti::Cerca(d);
        rimossi = r.selezionati - r.numeriFormazione;
        benchmark::DoNotOptimize(r.frequenzaTotale);
    }, kThread);
    const SuperFrequenti::Dati d = SuperFrequenti::Prepara(*a, cicli, o);
    SuperFrequenti::Formazione tutti{};
    for (int n = 1; n <= 90; ++n)
        tutti[std::size_t(n)] = a->getNumero(n);
    std::vector<int> fr;
    std::int64_t tot = 0;
    const double prova = TempoMigliore::migliore(20, [&] {
        benchmark::DoNotOptimize(SuperFrequenti::VerificaFormazione(d, tutti, fr, tot));
    }, kThread);
    state.counters["best_ms"] = m * 1e3;
    state.counters["goal_ms"] = 10;
    state.counters["test_ms"] = prova * 1e3;
    state.counters["x_test"] = m / prova;
    state.counters["goal_x"] = 20;
    state.counters["removed"] = rimossi;
}
BENCHMARK(BM_SuperFrequentiContinuaAmbo)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

#include <stats/cycles/equilibrioinstabile.h>

namespace {

// The limit of the equilibrium: each partition's presence table built once (L passes over
// the draws, each counted draw adding its numbers to its cycle and wheel).
double secondiTabellePresenze(const cl_archivio &a, int L)
{
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    return TempoMigliore::migliore(10, [&] {
        for (int k = 0; k < L; ++k) {
            const int cicli = (a.finric - a.iniric + 1) / L + 2;
            std::vector<std::uint16_t> p(std::size_t(cicli) * 12 * 91, 0);
            int contate = 0;
            for (int e = a.iniric + k; e <= a.finric; ++e) {
                if (!a.getEstrProc(e))
                    continue;
                const std::uint8_t *r = m.riga(e);
                const std::size_t c = std::size_t(contate++ / L + 1);
                for (int w = 0; w < 11; ++w)
                    for (int q = 0; q < 5; ++q)
                        ++p[(c * 12 + std::size_t(w + 1)) * 91 + r[w * 5 + q]];
            }
            benchmark::DoNotOptimize(p.data());
        }
    }, kThread);
}

void equilibrio(benchmark::State &state, bool terzine, double goalMs, double goalX)
{
    const cl_archivio *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    EquilibrioInstabile::Opzioni o;
    o.terzine = terzine;
    o.durata = 18;
    o.minimo = 0;
    const double m = TempoMigliore::perIterazione(state, [&] {
        benchmark::DoNotOptimize(EquilibrioInstabile::Elabora(*a, o).righe.size());
    }, kThread);
    const double limite = secondiTabellePresenze(*a, 18);
    state.counters["best_ms"] = m * 1e3;
    state.counters["goal_ms"] = goalMs;
    state.counters["tables_ms"] = limite * 1e3;
    state.counters["x_tables"] = m / limite;
    state.counters["goal_x"] = goalX;
}

// "Separate", L = 18, minimum 0: pairs under 25 ms within 4x of the tables, triples under 60 ms
// within 10x.
void BM_EquilibrioCoppieSeparate18(benchmark::State &state) { equilibrio(state, false, 25, 4); }
BENCHMARK(BM_EquilibrioCoppieSeparate18)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_EquilibrioTerzineSeparate18(benchmark::State &state) { equilibrio(state, true, 60, 10); }
BENCHMARK(BM_EquilibrioTerzineSeparate18)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
