// The analytic board engine on the real Lotto archive, next to the plain pass over the
// draws it walks: a board at the last draw (goal under 50 us), at the last draw of 2004
// (no Nazionale yet: the walk runs to draw 1; goal within 2x of the plain pass over those
// draws), and one board moved through every draw reading a row at each step (goal under
// 3 ms, within 10x of the plain pass over the archive). The SuperEnalotto board with the
// jolly and the SuperStar board at the last draw (goal under 10 ms a build, so that a slider
// drag keeps up). The column statistics of a wheel over the whole archive (goal within 3x of
// the plain pass).
#include "lottoreale.h"

#include <stats/boards/cl_tabellone.h>
#include <stats/boards/statistichecolonne.h>
#include <stats/boards/tabellonegiochi.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using LottoBench::reale;

int ultimaDel2004(const cl_archivio &a)
{
    int e = 1;
    while (e < a.NumeroEstrazioni && Vb::toDate(a.getData(e + 1)).year() <= 2004)
        ++e;
    return e;
}

// The draws a board at e walks: from e back to the draw of its last step.
int primaCamminata(const cl_tabellone &t, const cl_archivio &a, int e)
{
    int d = e;
    for (int passi = t.getMaxRit(0); passi > 0 || !a.getEstrProc(d); --d)
        if (a.getEstrProc(d))
            --passi;
    return d;
}

void tabelloneA(benchmark::State &state, int e, double goalUs, double goalX)
{
    const cl_00_archivioita *a = reale().lotto.get();
    cl_tabellone t(*a);
    double migliore = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        t.generaTab(e, false);
        benchmark::DoNotOptimize(t.getMaxRit(0));
        migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    const double passo = LottoBench::secondiPassoUnico(*a, primaCamminata(t, *a, e), e);
    state.counters["best_us"] = migliore * 1e6;
    state.counters["steps"] = t.getMaxRit(0) + 1;
    state.counters["x_plain"] = migliore / passo;
    if (goalUs > 0)
        state.counters["goal_us"] = goalUs;
    if (goalX > 0)
        state.counters["goal_x"] = goalX;
}

void BM_Tabellone_UltimaEstrazione(benchmark::State &state)
{
    if (!reale().lotto) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    tabelloneA(state, reale().lotto->NumeroEstrazioni, 50, 0);
}
BENCHMARK(BM_Tabellone_UltimaEstrazione)->Unit(benchmark::kMicrosecond);

void BM_Tabellone_Fine2004(benchmark::State &state)
{
    if (!reale().lotto) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    tabelloneA(state, ultimaDel2004(*reale().lotto), 0, 2);
}
BENCHMARK(BM_Tabellone_Fine2004)->Unit(benchmark::kMicrosecond);

void BM_Tabellone_MovenextArchivio(benchmark::State &state)
{
    const cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    cl_tabellone t(*a);
    double migliore = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        t.generaTab(1, false);
        int somma = 0;
        while (t.estrazione < a->NumeroEstrazioni) {
            t.movenext();
            for (int w = 1; w <= 11; ++w)
                somma += t.getEstratto(3, w, 1);
        }
        benchmark::DoNotOptimize(somma);
        migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 3;
    state.counters["x_plain"] = migliore / LottoBench::secondiPassoUnico(*a, 1, a->NumeroEstrazioni);
    state.counters["goal_x"] = 10;
}
BENCHMARK(BM_Tabellone_MovenextArchivio)->Unit(benchmark::kMillisecond);

void BM_StatisticheColonne_Archivio(benchmark::State &state)
{
    const cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    double migliore = 1e9;
    StatisticheColonne::Risultato r;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        StatisticheColonne::Calcola(*a, 1, 2, 1, a->NumeroEstrazioni, r);
        benchmark::DoNotOptimize(r.colonne.data());
        migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["best_us"] = migliore * 1e6;
    state.counters["x_plain"] = migliore / LottoBench::secondiPassoUnico(*a, 1, a->NumeroEstrazioni);
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_StatisticheColonne_Archivio)->Unit(benchmark::kMicrosecond);

// The real SuperEnalotto archive, every draw active.
struct SuperReale
{
    QTemporaryDir cartella;
    std::unique_ptr<cl_01SuperEnalotto> superena;
    SuperReale()
    {
        if (!cartella.isValid())
            return;
        const QString c = cartella.path() + QLatin1Char('/');
        Principale::ImpostaCartellaDati(c);
        const auto dati = ArchiviReali::datiSuperEnalotto(QStringLiteral(CERULVANE_DRAWS_DIR "/superenalotto.txt"));
        if (dati.estratti.estrazioni() > 0 && ArchiviReali::scriviArchivio(c, 1, QStringLiteral("archivio_sup.db"), dati))
            superena = ArchiviReali::leggi<cl_01SuperEnalotto>();
    }
};

void BM_TabelloneSuperEnalotto_ConSuperStar(benchmark::State &state)
{
    static SuperReale s;
    const cl_archivio *a = s.superena.get();
    if (!a) {
        state.SkipWithError("superenalotto.txt missing");
        return;
    }
    double migliore = 1e9;
    int righe = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const TabelloneGiochi::Tabellone t = TabelloneGiochi::Calcola(*a, a->NumeroEstrazioni, {true, true});
        righe = t.ultimaRiga() + 1;
        benchmark::DoNotOptimize(t.righe.data());
        migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["rows"] = righe;
    state.counters["goal_ms"] = 10;
}
BENCHMARK(BM_TabelloneSuperEnalotto_ConSuperStar)->Unit(benchmark::kMicrosecond);

} // namespace
