// The scripts' Lotto play simulation on the real Lotto archive: a script that, from every
// draw, plays the ambo of the draw's first two Bari numbers on all wheels for 9 colpi
// (one Gioca per draw), with the play's output off and with every line written, beside a
// plain C++ loop that finds the same wins and costs. Times are the thread's processor time.
#include "lottoreale.h"

#include <core/principale.h>
#include <script/interpreter/scriptapi.h>
#include <script/library/cl_quillex.h>
#include <script/library/uscitaquillex.h>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using LottoBench::reale;

// The output pane as text.
struct Pannello final : UscitaQuillex
{
    QString testo;
    void scrivi(const QString &t, std::uint32_t, bool) override { testo += t; }
    void errore(const QString &t) override { testo += t; }
    void grafico(const GraficoQuillex &) override {}
    void messaggio(const QString &) override {}
    bool avanzamento(double, double, double) override { return false; }
    int scegliRuota() override { return 0; }
    std::optional<QString> scegliNumeri(int) override { return std::nullopt; }
    void sequenzaTasti(const QString &) override {}
};

QString script(bool output)
{
    return QStringLiteral("Function Prova()\n"
                          "  Dim nn(2), rr(1), pp(10), e, n\n"
                          "  rr(1) = TU_ : pp(2) = 1 : n = EstrazioniArchivio\n"
                          "  For e = 1 To n\n"
                          "    nn(1) = Estratto(e, 1, 1) : nn(2) = Estratto(e, 1, 2)\n"
                          "    ImpostaGiocata 1, nn, rr, pp, 9\n") +
           (output ? QString() : QStringLiteral("    Output 1, False\n")) +
           QStringLiteral("    Gioca e\n"
                          "  Next\n"
                          "  Prova = EsitoEconomico(1, 0)\n"
                          "End Function\n");
}

// The same plays by hand: cost and winnings of every call, summed.
double cicloSemplice(const Archivi::MatriceEstrazioni &m, int n)
{
    double saldo = 0;
    for (int e = 1; e <= n; ++e) {
        const int x = m.at(e, 1, 1), y = m.at(e, 1, 2);
        if (x == 0 || y == 0)
            continue; // Bari not drawn: a play without numbers plays nothing
        for (int c = 1; c <= 9 && e + c <= n; ++c) {
            const int d = e + c;
            saldo -= 1;
            for (int r = 1; r <= 10; ++r) {
                int h = 0;
                for (int p = 1; p <= 5; ++p) {
                    const int v = m.at(d, r, p);
                    h += v != 0 && (v == x || v == y);
                }
                if (h == 2)
                    saldo += 25;
            }
        }
    }
    return saldo;
}

void giocaOgniEstrazione(benchmark::State &state, bool output)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    Principale::ImpostaArchivio(0, a);
    Pannello pannello;
    cl_Quillex q;
    q.ImpostaChiamante(&pannello);
    Quillex::Engine engine;
    q.aggiungiA(engine);
    if (!engine.addCode(script(output))) {
        state.SkipWithError("script error");
        return;
    }
    const Archivi::MatriceEstrazioni m = a->getMatriceEstr();
    double tScript = 1e9, tCiclo = 1e9, riferimento = 0;
    for (auto _ : state) {
        q.inizializza();
        pannello.testo.clear();
        double t0 = secondiThread();
        Quillex::Value r;
        engine.run(QStringLiteral("Prova"), {}, &r);
        tScript = std::min(tScript, secondiThread() - t0);
        t0 = secondiThread();
        riferimento = cicloSemplice(m, a->NumeroEstrazioni);
        tCiclo = std::min(tCiclo, secondiThread() - t0);
        benchmark::DoNotOptimize(riferimento);
    }
    double saldo = 0;
    for (int k = 1; k <= 10; ++k)
        saldo += Vb::fromCurrency(q.giocate.resoconto(1).vincita[std::size_t(k)]) -
                 Vb::fromCurrency(q.giocate.resoconto(1).spesa[std::size_t(k)]);
    if (std::abs(saldo - riferimento) > 1e-6)
        state.SkipWithError("the script and the plain loop disagree");
    state.counters["calls"] = a->NumeroEstrazioni;
    state.counters["script_ms"] = tScript * 1e3;
    state.counters["loop_ms"] = tCiclo * 1e3;
    state.counters["goal_ms"] = output ? 1000 : 50;
    if (!output) {
        state.counters["x_loop"] = tScript / tCiclo;
        state.counters["goal_x"] = 3;
    } else {
        state.counters["output_kb"] = pannello.testo.size() / 1024.0;
    }
    Principale::ImpostaArchivio(0, nullptr);
}

void BM_QuillexGiocaOutputSpento(benchmark::State &state) { giocaOgniEstrazione(state, false); }
void BM_QuillexGiocaOgniRigaScritta(benchmark::State &state) { giocaOgniEstrazione(state, true); }

BENCHMARK(BM_QuillexGiocaOutputSpento)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_QuillexGiocaOgniRigaScritta)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
