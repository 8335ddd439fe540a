// The statistics pass of the table of drawn numbers over the whole real Lotto archive,
// eleven wheels and all 90 numbers (current, record and position delays, frequencies,
// dates, then the latest delays), next to its limit: one plain pass over the draws that
// touches each drawn number once.
#include "../tests/engine/stats/tables/archivireali.h"

#include <stats/tables/statisticheestratti.h>

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

struct LottoReale
{
    QTemporaryDir cartella;
    std::unique_ptr<cl_00_archivioita> lotto;

    LottoReale()
    {
        if (!cartella.isValid())
            return;
        const QString c = cartella.path() + QLatin1Char('/');
        Principale::ImpostaCartellaDati(c);
        const auto dati = ArchiviReali::datiLotto(QStringLiteral(CERULVANE_SHARED_DATA_DIR "/lotto-storico.txt"));
        if (dati.estrazioni() == 0 || !ArchiviReali::scriviArchivio(c, 0, QStringLiteral("archivio_ita.db"), dati))
            return;
        lotto = ArchiviReali::leggi<cl_00_archivioita>();
        if (!lotto)
            return;
        for (int w = 1; w <= 11; ++w)
            lotto->setRuotaSel(w, true);
        for (int n = 1; n <= 90; ++n)
            lotto->setNumero(n, true);
    }
};

LottoReale &reale()
{
    static LottoReale r;
    return r;
}

void BM_StatisticheEstrattiLotto(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    TabelleEstratti::Opzioni o;
    TabelleEstratti::Statistiche s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TabelleEstratti::Calcola(*a, o, s));
        benchmark::DoNotOptimize(s.celle.data());
    }
    state.counters["draws"] = a->NumeroEstrazioni;
}
BENCHMARK(BM_StatisticheEstrattiLotto)->Unit(benchmark::kMillisecond);

// The limit: each drawn number of each active draw touched once (a frequency count).
void BM_StatisticheEstrattiLotto_PassoUnico(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    const Archivi::MatriceEstrazioni m = a->getMatriceEstr();
    std::vector<int> fre(12 * 91);
    for (auto _ : state) {
        std::fill(fre.begin(), fre.end(), 0);
        for (int e = a->iniric; e <= a->finric; ++e) {
            if (!a->getEstrProc(e))
                continue;
            const std::uint8_t *r = m.riga(e);
            for (int w = 0; w < 11; ++w)
                for (int p = 0; p < 5; ++p)
                    ++fre[std::size_t((w + 1) * 91 + r[w * 5 + p])];
        }
        benchmark::DoNotOptimize(fre.data());
    }
}
BENCHMARK(BM_StatisticheEstrattiLotto_PassoUnico)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Parts of the pass: the latest delays alone, and the copy of the draws it reads.
void BM_StatisticheEstrattiLotto_UltimiRitardi(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    TabelleEstratti::Statistiche s;
    TabelleEstratti::Calcola(*a, {}, s);
    for (auto _ : state)
        TabelleEstratti::UltimiRitardi(*a, {}, s);
}
BENCHMARK(BM_StatisticheEstrattiLotto_UltimiRitardi)->Unit(benchmark::kMillisecond);

void BM_StatisticheEstrattiLotto_CopiaEstrazioni(benchmark::State &state)
{
    cl_00_archivioita *a = reale().lotto.get();
    if (!a) {
        state.SkipWithError("lotto-storico.txt missing");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(a->getMatriceEstr());
}
BENCHMARK(BM_StatisticheEstrattiLotto_CopiaEstrazioni)->Unit(benchmark::kMillisecond);

} // namespace
