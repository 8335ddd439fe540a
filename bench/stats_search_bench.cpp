// The formation search over the whole real Lotto archive, eleven wheels: 100 seeded random
// formations of 10 numbers at the Ambetto, next to its limit: a pass that counts each
// formation's numbers on each drawn wheel with one mask operation (its time "masks_ms").
#include "lottoreale.h"

#include <core/combinatoria.h>

#include <stats/search/combinazioniricerca.h>
#include <stats/search/numerispia.h>
#include <stats/search/ricercaformazioni.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

namespace {

struct LottoRicerca
{
    cl_00_archivioita *lotto = LottoBench::reale().lotto.get();
    RicercaArchivio::Parametri parametri;

    LottoRicerca()
    {
        if (!lotto)
            return;
        std::mt19937 g(2026);
        QStringList formazioni;
        for (int f = 0; f < 100; ++f) {
            std::vector<int> n(90);
            std::iota(n.begin(), n.end(), 1);
            std::shuffle(n.begin(), n.end(), g);
            QStringList dieci;
            for (int i = 0; i < 10; ++i)
                dieci << QString::number(n[std::size_t(i)]);
            formazioni << dieci.join(QLatin1Char('.'));
        }
        parametri.testo = formazioni.join(QLatin1Char(';'));
        parametri.sorte = RicercaArchivio::kAmbetto;
        parametri.posizioni = {true, true, true, true, true};
        parametri.ruote.fill(true);
        parametri.ruote[0] = false;
    }
};

LottoRicerca &ricerca()
{
    static LottoRicerca r;
    return r;
}

// The limit: for every active draw, every drawn wheel and every formation, the formation's
// numbers on the wheel counted with one mask operation.
long long passoMaschere(const cl_archivio &a, const Archivi::MatriceEstrazioni &m,
                        const std::vector<Maschera90> &formazioni)
{
    long long totale = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        const std::uint8_t *r = m.riga(e);
        for (int w = 0; w < 11; ++w) {
            if (r[w * 5] == 0)
                continue;
            Maschera90 d;
            for (int p = 0; p < 5; ++p)
                d.aggiungi(r[w * 5 + p]);
            for (const Maschera90 &f : formazioni)
                totale += ContaComuni(f, d);
        }
    }
    return totale;
}

double secondiMaschere(const cl_archivio &a, const RicercaArchivio::Risultato &r)
{
    const Archivi::MatriceEstrazioni m = a.getMatriceEstr();
    std::vector<Maschera90> f;
    for (const auto &x : r.formazioni)
        f.push_back(x.numeri);
    double migliore = 1e9;
    for (int i = 0; i < 30; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(passoMaschere(a, m, f));
        migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return migliore;
}

void BM_RicercaFormazioniAmbetto(benchmark::State &state)
{
    LottoRicerca &x = ricerca();
    if (!x.lotto) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    RicercaArchivio::Risultato r;
    double migliore = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RicercaArchivio::Cerca(*x.lotto, x.parametri, r).ok);
        migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 15;
    const double maschere = secondiMaschere(*x.lotto, r);
    state.counters["masks_ms"] = maschere * 1e3;
    state.counters["x_masks"] = migliore / maschere;
    state.counters["goal_x"] = 4;
    state.counters["hits"] = double(r.uscite.size());
}
BENCHMARK(BM_RicercaFormazioniAmbetto)->Unit(benchmark::kMillisecond);

// The limit of the explosion and the pairings: one pass over the active draws touching each
// drawn number once.
double secondiPassoUnico(const cl_archivio &a)
{
    return LottoBench::secondiPassoUnico(a, a.iniric, a.finric);
}

template <typename Analisi>
void analisi(benchmark::State &state, const QString &testo, int sorte, Analisi fai)
{
    LottoRicerca &x = ricerca();
    if (!x.lotto) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    RicercaArchivio::Parametri p = x.parametri;
    p.testo = testo;
    p.sorte = sorte;
    RicercaArchivio::Risultato r;
    if (!RicercaArchivio::Prepara(*x.lotto, p, r).ok) {
        state.SkipWithError("formation refused");
        return;
    }
    std::vector<RicercaArchivio::StatCombinazione> righe;
    double migliore = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fai(*x.lotto, r, righe));
        migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["x_plain"] = migliore / secondiPassoUnico(*x.lotto);
    state.counters["goal_x"] = 5;
    state.counters["rows"] = double(righe.size());
}

// A 20-number formation at Terno: 1,140 combinations.
void BM_EsplosioneTerno20(benchmark::State &state)
{
    analisi(state, QStringLiteral("2.7.11.19.23.28.34.39.41.47.52.58.61.66.70.73.79.82.86.90"), 3,
            [](const cl_archivio &a, const RicercaArchivio::Risultato &r, auto &righe) {
                return RicercaArchivio::Esplodi(a, r, 0, righe);
            });
}
BENCHMARK(BM_EsplosioneTerno20)->Unit(benchmark::kMillisecond);

// A two-number formation at Ambo: 88 pairings.
void BM_AbbinamentiAmbo(benchmark::State &state)
{
    analisi(state, QStringLiteral("5.12"), 2,
            [](const cl_archivio &a, const RicercaArchivio::Risultato &r, auto &righe) {
                return RicercaArchivio::Abbina(a, r, 0, righe);
            });
}
BENCHMARK(BM_AbbinamentiAmbo)->Unit(benchmark::kMillisecond);


// Spy numbers: spy number 1 at Ambata, every wheel detecting and verified on itself, cycles
// of 9 draws, triples of all 90 numbers; next to a plain loop that only increments the
// frequency of every counted triple of the same cycles.
void BM_NumeriSpiaTerzine(benchmark::State &state)
{
    LottoRicerca &x = ricerca();
    if (!x.lotto) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    cl_00_archivioita &a = *x.lotto;
    for (int n = 1; n <= 90; ++n)
        a.setNumero(n, true);
    RicercaArchivio::ParametriSpia p;
    p.formazione = QStringLiteral("1");
    p.sorte = 1;
    p.durata = 9;
    p.tipo = 3;
    p.ritardoMassimo = QString::number(a.finric - a.iniric + 1);
    for (int pos = 1; pos <= 5; ++pos)
        p.rilevamento[std::size_t(pos)] = p.verifica[std::size_t(pos)] = true;
    for (int i = 1; i <= 11; ++i)
        p.ruote[std::size_t(i)][0] = p.ruote[std::size_t(i)][std::size_t(i)] = true;
    RicercaArchivio::RisultatoSpia r;
    double migliore = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RicercaArchivio::CercaSpia(a, p, r).ok);
        migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    // The plain loop over the same cycles.
    const Archivi::MatriceEstrazioni m = a.getMatriceEstr();
    std::vector<std::int32_t> fre(117481);
    long long conteggi = 0;
    double piano = 1e9;
    for (int volta = 0; volta < 5; ++volta) {
        std::fill(fre.begin(), fre.end(), 0);
        conteggi = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (const RicercaArchivio::CicloSpia &c : r.cicli) {
            if (c.inizio < 1)
                continue;
            const int fine = c.fine > 0 ? c.fine : a.NumeroEstrazioni;
            for (int e = c.inizio; e <= fine; ++e) {
                if (!a.getEstrProc(e))
                    continue;
                const std::uint8_t *n = m.riga(e) + (c.ruota - 1) * 5;
                for (int i = 0; i < 5; ++i)
                    for (int j = i + 1; j < 5; ++j)
                        for (int t = 1; t <= 90; ++t)
                            if (t != n[i] && t != n[j] && n[i] && n[j]) {
                                ++fre[std::size_t(Principale::IndiceTerni(n[i], n[j], t))];
                                ++conteggi;
                            }
            }
        }
        benchmark::DoNotOptimize(fre.data());
        piano = std::min(piano, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["goal_ms"] = 120;
    state.counters["x_plain"] = migliore / piano;
    state.counters["goal_x"] = 3;
    state.counters["counts"] = double(conteggi);
}
BENCHMARK(BM_NumeriSpiaTerzine)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The formation of all 90 numbers at Ambo, searched and exploded into its 4,005 pairs, against
// one pass that reads and writes the last-hit entry of each drawn pair of each wheel (goal:
// within 3x, "x_pairs").
void BM_RicercaEdEsplosioneNovantaAmbo(benchmark::State &state)
{
    LottoRicerca &x = ricerca();
    if (!x.lotto) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    RicercaArchivio::Parametri p = x.parametri;
    QStringList tutti;
    for (int n = 1; n <= 90; ++n)
        tutti << QString::number(n);
    p.testo = tutti.join(QLatin1Char('.'));
    p.sorte = 2;
    RicercaArchivio::Risultato r;
    std::vector<RicercaArchivio::StatCombinazione> righe;
    double migliore = 1e9;
    double esplosione = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RicercaArchivio::Cerca(*x.lotto, p, r).ok);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RicercaArchivio::Esplodi(*x.lotto, r, 0, righe));
        const auto t2 = std::chrono::steady_clock::now();
        migliore = std::min(migliore, std::chrono::duration<double>(t2 - t0).count());
        esplosione = std::min(esplosione, std::chrono::duration<double>(t2 - t1).count());
    }
    const double coppie = LottoBench::secondiPassoUnita(*x.lotto, 2);
    state.counters["best_ms"] = migliore * 1e3;
    state.counters["explosion_ms"] = esplosione * 1e3;
    state.counters["pairs_ms"] = coppie * 1e3;
    state.counters["x_pairs"] = migliore / coppie;
    state.counters["x_explosion"] = esplosione / coppie;
    state.counters["goal_x"] = 3;
    state.counters["rows"] = double(righe.size());
}
BENCHMARK(BM_RicercaEdEsplosioneNovantaAmbo)->Unit(benchmark::kMillisecond);

} // namespace
