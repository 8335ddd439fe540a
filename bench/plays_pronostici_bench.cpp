// The forecasts container's update: 1,000 Lotto forecasts (ambi on all wheels, terni on one
// wheel, estratti determinati "3ED") on the real Lotto archive, against the same formation
// statistics called in a plain loop (goal: under 100 ms and within 3x).
#include "lottoreale.h"

#include <core/nomi.h>
#include <core/principale.h>
#include <plays/pronostici.h>
#include <usertables/clformazione.h>

namespace {

std::vector<Pronostici::Pronostico> mille()
{
    std::vector<Pronostici::Pronostico> l;
    const auto due = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    for (int i = 0; i < 1000; ++i) {
        const int a = i % 90 + 1, b = (i * 7 + 3) % 90 + 1, c = (i * 13 + 5) % 90 + 1;
        Pronostici::Pronostico p;
        switch (i % 3) {
        case 0: p = {due(a) + QLatin1Char('.') + due(b == a ? b % 90 + 1 : b), QStringLiteral("Tu"), QStringLiteral("Ambo"), {}, {}}; break;
        case 1: p = {due(a) + QLatin1Char('.') + due(b) + QLatin1Char('.') + due(c), Principale::SiglaRuota(i % 11 + 1), QStringLiteral("Terno"), {}, {}}; break;
        default: p = {due(a), Principale::SiglaRuota(i % 10 + 1), QStringLiteral("3ED"), {}, {}}; break;
        }
        l.push_back(p);
    }
    return l;
}

// The limit: the formation statistics of each forecast, set up by hand.
long long stessiCalcoli(const std::vector<Pronostici::Pronostico> &l, clFormazione &f)
{
    long long s = 0;
    for (const Pronostici::Pronostico &p : l) {
        f.Reset();
        f.addNumFromStr(p.numeri);
        int sorte = 1;
        if (p.sorte == QLatin1String("Ambo"))
            sorte = 2;
        else if (p.sorte == QLatin1String("Terno"))
            sorte = 3;
        else
            for (int q = 1; q <= 5; ++q)
                f.setPosizione(q, q == 3);
        f.setRuoteDaStr(p.ruote);
        f.calcolaStat(sorte, 0, 0, 0, false);
        s += f.ritardo + f.frequenza;
    }
    return s;
}

void BM_AggiornaRits(benchmark::State &state)
{
    LottoBench::LottoReale &r = LottoBench::reale();
    if (!r.lotto) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    ArchiviReali::impostaRicerca(*r.lotto);
    Principale::ImpostaArchivio(0, r.lotto.get());
    std::vector<Pronostici::Pronostico> l = mille();
    double migliore = 1e9;
    for (auto _ : state) {
        const double t0 = secondiThread();
        Pronostici::aggiornaRits(l, false);
        benchmark::DoNotOptimize(l.data());
        migliore = std::min(migliore, secondiThread() - t0);
    }
    clFormazione f;
    double limite = 1e9;
    for (int i = 0; i < 3; ++i) {
        const double t0 = secondiThread();
        benchmark::DoNotOptimize(stessiCalcoli(l, f));
        limite = std::min(limite, secondiThread() - t0);
    }
    Principale::ImpostaArchivio(0, nullptr);
    state.counters["draws"] = r.lotto->NumeroEstrazioni;
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 100;
    state.counters["loop_ms"] = limite * 1e3;
    state.counters["x_loop"] = migliore / limite;
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_AggiornaRits)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
