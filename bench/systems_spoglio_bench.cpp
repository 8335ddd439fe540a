// The historical check of the system made of the Bari cinquine of the last 1,000 real Lotto
// draws over the whole archive on all eleven wheels, every stake set and all five estratto
// determinato positions, next to its limit: one walk over the active draws that visits, for
// each drawn number of each wheel, the list of series holding it, counting only. Reports the
// best run in ms ("best_ms", goal "goal_ms") and the ratio to the limit ("x_walk", goal "goal_x").
#include "lottoreale.h"

#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/spoglioestrazione.h>
#include <systems/spogliostorico.h>

#include <core/premi.h>

#include <QStringList>

#include <array>

namespace {

std::unique_ptr<cl_sistema> cinquineBari(const cl_archivio &a, int quante)
{
    auto s = std::make_unique<cl_sistema>();
    for (int e = a.NumeroEstrazioni - quante + 1; e <= a.NumeroEstrazioni; ++e) {
        QStringList v;
        for (int p = 1; p <= 5; ++p)
            v << QString::number(a.getEstratto(e, 1, p));
        s->addFormazioneSil(v.join(QLatin1Char('.')), false);
    }
    s->ricalcola();
    return s;
}

// The limit: the series lists of every drawn number walked once, one count per entry.
double secondiCamminata(const cl_archivio &a, const cl_sistema &s)
{
    std::array<std::vector<std::int32_t>, 91> serieDi;
    for (std::int32_t i = 1; i <= s.numeroserie; ++i)
        for (int j = 1; j <= s.getNNSerie(i); ++j)
            serieDi[std::size_t(s.getNumero(i, j))].push_back(i - 1);
    const Archivi::MatriceEstrazioni m = a.getMatriceEstr();
    std::vector<int> colpi(std::size_t(s.numeroserie), 0);
    double migliore = 1e9;
    for (int volta = 0; volta < 5; ++volta) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
            if (!a.getEstrProc(e))
                continue;
            const std::uint8_t *r = m.riga(e);
            for (int c = 0; c < 55; ++c)
                for (const std::int32_t i : serieDi[r[c]])
                    ++colpi[std::size_t(i)];
        }
        benchmark::DoNotOptimize(colpi.data());
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    return migliore;
}

void BM_SpoglioStoricoBari1000(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    a->attivaTutte();
    static const std::unique_ptr<cl_sistema> s = cinquineBari(*a, 1000);
    SpoglioStorico::Opzioni o;
    o.prima = 1;
    o.ultima = a->NumeroEstrazioni;
    o.ruote.fill(true);
    o.posizioni.fill(true);
    for (std::size_t i = 0; i < o.poste.size(); ++i)
        o.poste[i] = Vb::kCurrencyScale * Vb::Currency(1 + i % 3);
    double migliore = 1e9;
    std::int64_t ambate = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const SpoglioStorico::Risultato r = SpoglioStorico::esegui(*s, *a, o, NullProgress::instance());
        ambate = r.frequenza[1];
        benchmark::DoNotOptimize(r.righe.data());
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    state.counters["ambate"] = double(ambate);
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 100;
    state.counters["x_walk"] = migliore / secondiCamminata(*a, *s);
    state.counters["goal_x"] = 4;
}
BENCHMARK(BM_SpoglioStoricoBari1000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

namespace {

// The check of the same system against the last draw, all eleven wheels (goal: 5 ms a redraw).
void BM_SpoglioEstrazioneBari1000(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    static const std::unique_ptr<cl_sistema> s = cinquineBari(*a, 1000);
    std::array<bool, 12> ruote{};
    ruote.fill(true);
    Principale::TabellaPoste poste{};
    for (std::size_t i = 0; i < poste.size(); ++i)
        poste[i] = Vb::kCurrencyScale;
    double migliore = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const SpoglioEstrazione::Risultato r = SpoglioEstrazione::lotto(*s, *a, a->NumeroEstrazioni, ruote, poste);
        benchmark::DoNotOptimize(r.righe.data());
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 5;
}
BENCHMARK(BM_SpoglioEstrazioneBari1000)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

namespace {

// One series of ten numbers played at ambo on all eleven wheels over the whole archive, no
// ambetto nor estratto determinato, next to a plain pass: per active draw, per drawn wheel, the
// hits of the series by a mask, the ambo win and the stake rounded to Currency, and the draw's
// row in fresh memory (goal: within 3x, "x_passo").
constexpr std::array<int, 10> kSerieDieci{3, 11, 24, 27, 38, 45, 56, 69, 77, 88};

double secondiPassoSemplice(const cl_archivio &a, Vb::Currency posta)
{
    std::array<bool, 91> in{};
    for (const int x : kSerieDieci)
        in[std::size_t(x)] = true;
    const double p = Vb::fromCurrency(posta);
    const double premio = p * Principale::PremioLotto(2, 10) * 0.92;
    const Archivi::MatriceEstrazioni m = a.getMatriceEstr();
    double migliore = 1e9;
    for (int volta = 0; volta < 20; ++volta) {
        const auto t0 = std::chrono::steady_clock::now();
        // The rows go to fresh memory, as those of a run that hands them over.
        std::vector<std::array<Vb::Currency, 2>> righe;
        righe.reserve(std::size_t(a.NumeroEstrazioni));
        for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
            if (!a.getEstrProc(e))
                continue;
            const std::uint8_t *r = m.riga(e);
            std::array<Vb::Currency, 2> riga{};
            for (int w = 0; w < 11; ++w) {
                if (r[5 * w] == 0)
                    continue;
                int h = 0;
                for (int q = 0; q < 5; ++q)
                    h += in[r[5 * w + q]];
                if (h >= 2)
                    riga[0] += Vb::toCurrency(h * (h - 1) / 2 * premio);
                riga[1] += Vb::toCurrency(p);
            }
            righe.push_back(riga);
        }
        benchmark::DoNotOptimize(righe.data());
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    return migliore;
}

void BM_SpoglioStoricoSerieDieciAmbo(benchmark::State &state)
{
    cl_00_archivioita *a = LottoBench::reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    a->attivaTutte();
    static const std::unique_ptr<cl_sistema> s = [] {
        auto x = std::make_unique<cl_sistema>();
        QStringList v;
        for (const int n : kSerieDieci)
            v << QString::number(n);
        x->addFormazioneSil(v.join(QLatin1Char('.')), false);
        x->ricalcola();
        return x;
    }();
    SpoglioStorico::Opzioni o;
    o.prima = 1;
    o.ultima = a->NumeroEstrazioni;
    o.ruote.fill(true);
    const Vb::Currency posta = Vb::kCurrencyScale;
    o.poste[std::size_t((2 - 1) + (10 - 1) * 7)] = posta;
    double migliore = 1e9;
    std::int64_t ambi = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const SpoglioStorico::Risultato r =
            SpoglioStorico::esegui(*s, *a, o, NullProgress::instance());
        ambi = r.frequenza[2];
        benchmark::DoNotOptimize(r.righe.data());
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        migliore = std::min(migliore, d.count());
    }
    state.counters["ambi"] = double(ambi);
    state.counters["best_ms"] = migliore * 1e3;
    const double passo = secondiPassoSemplice(*a, posta);
    state.counters["passo_ms"] = passo * 1e3;
    state.counters["x_passo"] = migliore / passo;
    state.counters["goal_x"] = 3;
}
BENCHMARK(BM_SpoglioStoricoSerieDieciAmbo)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseRealTime();

} // namespace
