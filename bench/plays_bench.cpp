// The two paths that run on every click of the plays' windows, next to their limits.
// Probability of success, heaviest tables (10eLotto sorte 10 and sorte 5, SuperEnalotto sorte
// 6 with the jolly, Lotto ambetto on 10 wheels): the whole table with its texts against
// evaluating its cells' powers alone (goal: under 5 ms and within 2x), alone and right after a
// lookup in a QHash keyed by QString (dopo_hash). Quick test of a play on
// the real WinForLife archive (its last 32,000 draws), duration 100, from the first and from
// the last draw, against reading the tested draws once: their flags, numbers, date and draw
// texts (goal: under 0.5 ms and within 3x).
#include "../tests/engine/stats/tables/archivireali.h"
#include "ricercahash.h"
#include "secondithread.h"

#include <core/combinatoria.h>
#include <core/statovettoriale.h>
#include <plays/tabelleprobabilita.h>
#include <plays/testgiocata.h>

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace TabelleProbabilita;

struct Caso
{
    const char *nome;
    int gioco, nn, ne, nb, smax, sorte, ruote;
    bool jolly;
};
constexpr Caso kCasi[] = {
    {"10eLotto sorte 10", 2, 90, 20, 0, 10, 10, 1, false},
    {"10eLotto sorte 5", 2, 90, 20, 0, 10, 5, 1, false},
    {"SuperEnalotto sorte 6 + jolly", 1, 90, 6, 1, 6, 6, 1, true},
    {"Lotto ambetto 10 ruote", 0, 90, 5, 0, 5, 7, 10, false},
};

Opzioni opzioni(const Caso &c)
{
    Opzioni o;
    o.gioco = {c.gioco, c.nn, c.ne, c.nb, c.smax};
    o.sorte = c.sorte;
    o.testoSorte = QStringLiteral("Ambetto");
    o.ruote = c.ruote;
    o.decimali = 2;
    o.jolly = c.jolly;
    return o;
}

// The limit: every cell's power of the table, no text: 1 - q^(w x c) for the cells the table
// fills (its shape taken from a table built once).
double potenze(const Caso &c, const GridSnapshot &forma, std::vector<double> &q)
{
    const bool ambetto = c.gioco == 0 && c.sorte == 7;
    const int m = c.gioco == 0 ? 5 : c.ne + (c.jolly ? c.nb : 0);
    for (int n = 1; n < forma.cols(); ++n)
        q[std::size_t(n)] = ambetto ? Principale::MancatoAmbetto(n, 5) : Principale::MancataSorte(n, c.sorte, m, c.nn, false);
    double s = 0;
    for (int r = 1; r < forma.rows(); ++r)
        for (int n = 1; n < forma.cols() && !forma.textRef(r, n).isEmpty(); ++n)
            s += Principale::ProbabilitaProve(q[std::size_t(n)], c.ruote, r);
    return s;
}

void BM_ProbabilitaSuccesso(benchmark::State &state)
{
    const Caso &c = kCasi[state.range(0)];
    state.SetLabel(c.nome);
    const Opzioni o = opzioni(c);
    const Tabella forma = ProbabilitaSuccesso(o);
    const bool dopoHash = state.range(1) != 0;
    double migliore = 1e9;
    for (auto _ : state) {
        if (dopoHash)
            benchmark::DoNotOptimize(ricercaInHash());
        const double t0 = secondiThread();
        Tabella t = ProbabilitaSuccesso(o);
        benchmark::DoNotOptimize(t.griglia.rows());
        migliore = std::min(migliore, secondiThread() - t0);
    }
    std::vector<double> q(std::size_t(forma.griglia.cols()) + 1);
    // The limit in a clean vector state, whatever ran before.
    Principale::PulisciStatoVettoriale();
    double limite = 1e9;
    for (int i = 0; i < 50; ++i) {
        const double t0 = secondiThread();
        benchmark::DoNotOptimize(potenze(c, forma.griglia, q));
        limite = std::min(limite, secondiThread() - t0);
    }
    state.counters["cells"] = double(forma.griglia.rows() - 1) * (forma.griglia.cols() - 1);
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 5;
    state.counters["powers_ms"] = limite * 1e3;
    state.counters["x_powers"] = migliore / limite;
    state.counters["goal_x"] = 2;
}
BENCHMARK(BM_ProbabilitaSuccesso)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"caso", "dopo_hash"})
    ->Unit(benchmark::kMillisecond);

struct WinForLife
{
    QTemporaryDir cartella;
    std::unique_ptr<cl_06_winforlife> a;

    WinForLife()
    {
        if (!cartella.isValid())
            return;
        const QString c = cartella.path() + QLatin1Char('/');
        Principale::ImpostaCartellaDati(c);
        auto dati = ArchiviReali::datiSemplici(6, QStringLiteral(CERULVANE_DRAWS_DIR "/winforlife.txt"), 11, 2, 32000);
        // The hour of each draw in its date, as the archive keeps it: position 0 is the draw's
        // ordinal in the day, hourly from 07:00.
        for (int e = 1; e <= dati.estrazioni(); ++e)
            dati.date[std::size_t(e)] += (dati.estratti.at(e, 0) + 6) / 24.0;
        if (dati.estrazioni() == 0 || !ArchiviReali::scriviArchivio(c, 6, QStringLiteral("archivio_wfl.db"), dati))
            return;
        a = ArchiviReali::leggi<cl_06_winforlife>();
    }
};

WinForLife &wfl()
{
    static WinForLife w;
    return w;
}

// The limit: each tested draw read once, as the listing needs it.
std::size_t leggiTestate(const cl_archivio &a, int prima, int durata)
{
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    std::size_t s = 0;
    int colpi = 0;
    for (int e = prima; e <= a.NumeroEstrazioni && colpi < durata; ++e) {
        if (!a.getEstrProc(e))
            continue;
        ++colpi;
        const std::uint8_t *r = m.riga(e);
        for (int p = 0; p < m.larghezza(); ++p)
            s += r[p];
        s += std::size_t(a.StrData(e).size() + a.StringaEstr(e).size());
    }
    return s;
}

void BM_TestGiocataWinForLife(benchmark::State &state)
{
    const cl_archivio *a = wfl().a.get();
    if (!a) {
        state.SkipWithError("winforlife.txt missing");
        return;
    }
    const int prima = state.range(0) == 0 ? 1 : a->NumeroEstrazioni;
    state.SetLabel(state.range(0) == 0 ? "start on the first draw" : "start on the last draw");
    TestGiocata::Giocata g;
    g.numeri = QList<bool>(21, false);
    for (int n : {1, 3, 4, 7, 9, 11, 12, 15, 18, 20})
        g.numeri[n] = true;
    g.extra1 = 7;
    g.inizio = a->getData(prima);
    g.durata = 100;
    double migliore = 1e9;
    for (auto _ : state) {
        const double t0 = secondiThread();
        TestGiocata::Esito e = TestGiocata::Esegui(*a, g);
        benchmark::DoNotOptimize(e.griglia.rows());
        migliore = std::min(migliore, secondiThread() - t0);
    }
    double limite = 1e9;
    const int primaTestata = TestGiocata::PrimaEstrazione(*a, g.inizio);
    for (int i = 0; i < 200; ++i) {
        const double t0 = secondiThread();
        benchmark::DoNotOptimize(leggiTestate(*a, primaTestata, 100));
        limite = std::min(limite, secondiThread() - t0);
    }
    state.counters["draws"] = a->NumeroEstrazioni;
    state.counters["tested"] = TestGiocata::Esegui(*a, g).colpi;
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 0.5;
    state.counters["read_ms"] = limite * 1e3;
    state.counters["x_read"] = migliore / limite;
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_TestGiocataWinForLife)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
