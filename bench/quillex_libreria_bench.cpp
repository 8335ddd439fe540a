// The scripts' function library on the real Lotto archive, each side by side with its
// reference in one run: the current delay of the 90 numbers on the eleven wheels taken by
// a script with SerieRitardo (990 calls) against the statistics pass of the table of drawn
// numbers over the same range; and a script reading every number of every draw with
// Estratto against as many calls of an empty script Function of three arguments.
#include "lottoreale.h"

#include <core/principale.h>
#include <script/interpreter/scriptapi.h>
#include <script/library/cl_quillex.h>
#include <stats/tables/statisticheestratti.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using LottoBench::reale;

template <typename F>
double migliore(F f, int volte)
{
    double m = 1e9;
    for (int i = 0; i < volte; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        m = std::min(m, d.count());
    }
    return m;
}

// An engine with the library attached over the real Lotto archive.
struct Motore
{
    cl_Quillex q;
    Quillex::Engine engine;
    Motore()
    {
        q.inizializza();
        q.aggiungiA(engine);
    }
};

void BM_QuillexSerieRitardo990(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    Principale::ImpostaArchivio(0, a);
    Motore m;
    if (!m.engine.addCode(QStringLiteral(
            "Function Ritardi()\n"
            "  Dim f(1), r(1), t, i, fi, w, n\n"
            "  i = EstrazioneIni : fi = EstrazioneFin\n"
            "  For w = 1 To 11\n"
            "    If w = 11 Then r(1) = NZ_ Else r(1) = w\n"
            "    For n = 1 To 90\n"
            "      f(1) = n\n"
            "      t = t + SerieRitardo(i, fi, f, r, 1)\n"
            "    Next\n"
            "  Next\n"
            "  Ritardi = t\n"
            "End Function\n"))) {
        state.SkipWithError("script error");
        return;
    }
    TabelleEstratti::Opzioni o;
    TabelleEstratti::Statistiche s;
    double script = 1e9, motore = 1e9;
    for (auto _ : state) {
        Quillex::Value r;
        script = std::min(script, migliore([&] { m.engine.run(QStringLiteral("Ritardi"), {}, &r); }, 1));
        benchmark::DoNotOptimize(r);
        motore = std::min(motore, migliore([&] { benchmark::DoNotOptimize(TabelleEstratti::Calcola(*a, o, s)); }, 1));
    }
    state.counters["script_ms"] = script * 1e3;
    state.counters["engine_ms"] = motore * 1e3;
    state.counters["goal_ms"] = 10;
    state.counters["x_engine"] = script / motore;
    state.counters["goal_x"] = 3;
    Principale::ImpostaArchivio(0, nullptr);
}
BENCHMARK(BM_QuillexSerieRitardo990)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_QuillexEstrattoOgniEstrazione(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    Principale::ImpostaArchivio(0, a);
    Motore m;
    if (!m.engine.addCode(QStringLiteral(
            "Function Vuota(x, y, z)\nEnd Function\n"
            "Function Tutti()\n"
            "  Dim e, w, p, t, n : n = EstrazioniArchivio\n"
            "  For e = 1 To n : For w = 1 To 11 : For p = 1 To 5\n"
            "    t = Estratto(e, w, p)\n"
            "  Next : Next : Next\n"
            "  Tutti = n * 55\n"
            "End Function\n"
            "Function Vuote()\n"
            "  Dim e, w, p, t, n : n = EstrazioniArchivio\n"
            "  For e = 1 To n : For w = 1 To 11 : For p = 1 To 5\n"
            "    t = Vuota(e, w, p)\n"
            "  Next : Next : Next\n"
            "End Function\n"))) {
        state.SkipWithError("script error");
        return;
    }
    double membro = 1e9, vuota = 1e9;
    Quillex::Value chiamate;
    for (auto _ : state) {
        membro = std::min(membro, migliore([&] { m.engine.run(QStringLiteral("Tutti"), {}, &chiamate); }, 1));
        vuota = std::min(vuota, migliore([&] { m.engine.run(QStringLiteral("Vuote")); }, 1));
    }
    state.counters["calls"] = a->NumeroEstrazioni * 55.0;
    state.counters["member_ms"] = membro * 1e3;
    state.counters["function_ms"] = vuota * 1e3;
    state.counters["x_function"] = membro / vuota;
    state.counters["goal_x"] = 2;
    Principale::ImpostaArchivio(0, nullptr);
}
BENCHMARK(BM_QuillexEstrattoOgniEstrazione)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
