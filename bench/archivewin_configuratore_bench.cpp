// The draws configurator on the real Lotto archive with "Primo(Giorno(n))": the whole run
// (the line checked, compiled once and called for every draw) beside the reference, the same
// compiled line called once per draw with n bound from a loop of the script itself.
#include "lottoreale.h"

#include <archivewin/configuratoreestrazioni.h>
#include <core/principale.h>
#include <script/interpreter/scriptapi.h>
#include <script/library/cl_quillex.h>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_ConfiguratorePrimoGiorno(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    Principale::ImpostaArchivio(0, a);
    cl_Quillex q;
    Quillex::Engine engine;
    q.aggiungiA(engine, QStringLiteral("cvpmcode"));
    if (!engine.addCode(QStringLiteral("Function Riga(n)\nRiga = Primo(Giorno(n))\nEnd Function\n"
                                       "Function Tutte(t)\nDim n, k\nFor n = 1 To t\n"
                                       "If Riga(n) Then k = k + 1\nNext\nTutte = k\nEnd Function\n"))) {
        state.SkipWithError("script error");
        return;
    }
    double run = 1e9, riferimento = 1e9;
    int attivate = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        const auto r = ConfiguratoreEstrazioni::calcola(*a, 0, QStringLiteral("Primo(Giorno(n))"), false);
        std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        run = std::min(run, d.count());
        attivate = r.attivate;
        Quillex::Value v;
        t0 = std::chrono::steady_clock::now();
        engine.run(QStringLiteral("Tutte"), {Quillex::Value::lng(a->NumeroEstrazioni)}, &v);
        d = std::chrono::steady_clock::now() - t0;
        riferimento = std::min(riferimento, d.count());
        benchmark::DoNotOptimize(v);
    }
    state.counters["run_ms"] = run * 1e3;
    state.counters["compiled_ms"] = riferimento * 1e3;
    state.counters["goal_ms"] = 100;
    state.counters["x_compiled"] = run / riferimento;
    state.counters["goal_x"] = 3;
    state.counters["active"] = attivate;
    Principale::ImpostaArchivio(0, nullptr);
}
BENCHMARK(BM_ConfiguratorePrimoGiorno)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
