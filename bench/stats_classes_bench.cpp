// The windows on number classes, sums and distances on the real Lotto archive (eleven wheels,
// whole range), next to their limits measured in the same run: the sums and distances' single
// pass (five tables and the delays at outing) against the pass over the drawn pairs; the
// homogeneous groups against the pass over the drawn numbers; the summative methods' formula on
// every draw (an engine reset per draw) against as many evaluations in one engine without reset,
// and their analysis (every draw chosen, 18 draws of play) against reading the 18 following
// draws of each draw once.
#include "lottoreale.h"

#include <core/principale.h>
#include <script/interpreter/scriptapi.h>
#include <script/library/cl_quillex.h>
#include <stats/classes/gruppiomogenei.h>
#include <stats/classes/metodisommativi.h>
#include <stats/classes/sommedistanze.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double secondi(const std::chrono::steady_clock::time_point &inizio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

void BM_SommeDistanze(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const SommeDistanze::Risultato r = SommeDistanze::Calcola(*a);
        benchmark::DoNotOptimize(r.tabelle[1].valori.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    // Of which the Lotto's delays at outing, recomputed at every run.
    double aggiorna = 1e9;
    for (int giro = 0; giro < 10; ++giro) {
        const auto inizio = std::chrono::steady_clock::now();
        a->AggiornaRitEstr();
        aggiorna = std::min(aggiorna, secondi(inizio));
    }
    state.counters["delays_at_outing_ms"] = aggiorna * 1e3;
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 5;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnita(*a, 2);
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_SommeDistanze)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_GruppiOmogeneiCifreAmbo(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    const QList<bool> posizioni{false, true, true, true, true, true};
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const GruppiOmogenei::Risultato r = GruppiOmogenei::Calcola(*a, {6, 2, posizioni});
        benchmark::DoNotOptimize(r.ultima.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["x_pass"] = migliore / LottoBench::secondiPassoUnico(*a, a->iniric, a->finric);
}
BENCHMARK(BM_GruppiOmogeneiCifreAmbo)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_MetodiSommativiFormula(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    Principale::ImpostaArchivio(0, a);
    const QString formula = QStringLiteral("IndiceMensile(n)=1");
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const MetodiSommativi::Valutazione v = MetodiSommativi::ValutaFormula(*a, formula, 2000);
        benchmark::DoNotOptimize(v.conteggio);
        migliore = std::min(migliore, secondi(inizio));
    }
    // The limit: the same evaluations in one engine, the library added once, n given each
    // draw's index as the formula's run gives it (a constant, declared again).
    double limite = 1e9;
    for (int giro = 0; giro < 5; ++giro) {
        Quillex::Engine e;
        cl_Quillex libreria(0);
        libreria.aggiungiA(e, QStringLiteral("cvpmcode"));
        const QString nome = QStringLiteral("n");
        int scelte = 0;
        const auto inizio = std::chrono::steady_clock::now();
        for (int d = a->iniric; d <= a->finric; ++d) {
            Quillex::Value r;
            bool vero = false;
            (void)e.addConstant(nome, Quillex::Value::whole(std::int64_t(d)));
            (void)e.eval(formula, &r);
            (void)Quillex::HostCall::toBool(r, &vero);
            scelte += vero ? 1 : 0;
        }
        benchmark::DoNotOptimize(scelte);
        limite = std::min(limite, secondi(inizio));
    }
    Principale::ImpostaArchivio(0, nullptr);
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 30;
    state.counters["x_one_engine"] = migliore / limite;
    state.counters["goal_x"] = 1.5;
}
BENCHMARK(BM_MetodiSommativiFormula)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_MetodiSommativiAnalisi18(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::lottoOSalta(state);
    if (!a)
        return;
    const std::vector<bool> tutte(std::size_t(a->finric - a->iniric + 1), true);
    double migliore = 1e9;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        const MetodiSommativi::Analisi r = MetodiSommativi::Analizza(*a, tutte, {1, 1, 18});
        benchmark::DoNotOptimize(r.addendi.data());
        migliore = std::min(migliore, secondi(inizio));
    }
    // The limit: the 18 following draws of each draw read once, every wheel's numbers.
    const Archivi::MatriceEstrazioni &m = a->matriceEstr();
    double limite = 1e9;
    for (int giro = 0; giro < 20; ++giro) {
        std::array<std::int32_t, 91> fre{};
        const auto inizio = std::chrono::steady_clock::now();
        for (int e = a->iniric; e <= a->finric; ++e)
            for (int s = 1; s <= 18 && e + s <= a->NumeroEstrazioni; ++s) {
                const std::uint8_t *r = m.riga(e + s);
                for (int c = 0; c < 55; ++c)
                    ++fre[r[c]];
            }
        benchmark::DoNotOptimize(fre.data());
        limite = std::min(limite, secondi(inizio));
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 10;
    state.counters["x_read"] = migliore / limite;
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_MetodiSommativiAnalisi18)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
