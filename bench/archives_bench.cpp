// The Lotto archive on the real draws: reading the file, the number counters, the pair
// and triple tables of all wheels, each next to the time to read the archive bytes once.
#include <archives/cl_00_archivioita.h>
#include <archives/formatoarchivi.h>
#include <core/combinatoria.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

// A data folder holding the real Lotto archive, written once.
struct ArchivioReale
{
    QTemporaryDir cartella;
    bool pronto = false;
    int estrazioni = 0;

    ArchivioReale()
    {
        QFile f(QStringLiteral(CERULVANE_DRAWS_DIR "/lotto-storico.txt"));
        if (!cartella.isValid() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        const QStringList sigle = {QString(), "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RM", "TO", "VE", "RN"};
        std::vector<std::pair<QDate, std::array<int, 56>>> righe;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList c = in.readLine().split(QLatin1Char('\t'));
            if (c.size() < 7)
                continue;
            const QDate d = QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd"));
            if (righe.empty() || righe.back().first != d)
                righe.push_back({d, {}});
            const int w = int(sigle.indexOf(c[1]));
            for (int p = 1; p <= 5; ++p)
                righe.back().second[std::size_t((w - 1) * 5 + p)] = c[1 + p].toInt();
        }
        FormatoArchivi::DatiArchivio d;
        estrazioni = int(righe.size());
        d.estratti = FormatoArchivi::matriceVuota(0, estrazioni);
        d.date.assign(std::size_t(estrazioni) + 1, 0.0);
        for (int e = 1; e <= estrazioni; ++e) {
            d.date[std::size_t(e)] = Vb::fromDate(righe[std::size_t(e - 1)].first);
            for (int w = 1; w <= 11; ++w)
                for (int p = 1; p <= 5; ++p)
                    d.estratti.set(e, w, p, std::uint8_t(righe[std::size_t(e - 1)].second[std::size_t((w - 1) * 5 + p)]));
        }
        QDir(cartella.path()).mkpath(QStringLiteral("Archivi"));
        Principale::ImpostaCartellaDati(cartella.path());
        pronto = SafeFile::save(percorso(), FormatoArchivi::codifica(0, d));
        Principale::CreaIndiceTerni();
    }
    [[nodiscard]] QString percorso() const { return cartella.path() + QStringLiteral("/Archivi/archivio_ita.db"); }
};

ArchivioReale &reale()
{
    static ArchivioReale a;
    return a;
}

// A Lotto object with the real archive read, every draw active over the whole range.
std::unique_ptr<cl_00_archivioita> lottoLetto()
{
    auto l = std::make_unique<cl_00_archivioita>();
    l->LeggiArchivio();
    l->iniric = 1;
    l->finric = l->NumeroEstrazioni;
    return l;
}

bool manca(benchmark::State &state)
{
    if (reale().pronto)
        return false;
    state.SkipWithError("lotto-storico.txt missing (the build unpacks data/estrazioni)");
    return true;
}

// The limit: every byte of the archive file read and touched once.
void BM_Lotto_ReadArchiveBytes(benchmark::State &state)
{
    if (manca(state))
        return;
    for (auto _ : state) {
        QByteArray b;
        SafeFile::load(reale().percorso(), &b);
        unsigned somma = 0;
        for (char c : b)
            somma += std::uint8_t(c);
        benchmark::DoNotOptimize(somma);
    }
}
BENCHMARK(BM_Lotto_ReadArchiveBytes)->Unit(benchmark::kMillisecond);

void BM_Lotto_LeggiArchivio(benchmark::State &state)
{
    if (manca(state))
        return;
    cl_00_archivioita l;
    for (auto _ : state)
        benchmark::DoNotOptimize(l.LeggiArchivio());
    state.counters["draws"] = l.NumeroEstrazioni;
}
BENCHMARK(BM_Lotto_LeggiArchivio)->Unit(benchmark::kMillisecond);

void BM_Lotto_ContaEstratti(benchmark::State &state)
{
    if (manca(state))
        return;
    auto l = lottoLetto();
    for (auto _ : state) {
        l->ContaEstratti(NullProgress::instance());
        benchmark::DoNotOptimize(l->ambataRit(1, 0));
    }
}
BENCHMARK(BM_Lotto_ContaEstratti)->Unit(benchmark::kMillisecond);

void BM_Lotto_ContaAmbi(benchmark::State &state)
{
    if (manca(state))
        return;
    auto l = lottoLetto();
    for (auto _ : state) {
        l->ContaAmbi(NullProgress::instance());
        benchmark::DoNotOptimize(l->amboRit(0, 1, 2));
    }
}
BENCHMARK(BM_Lotto_ContaAmbi)->Unit(benchmark::kMillisecond);

void BM_Lotto_ContaTerni(benchmark::State &state)
{
    if (manca(state))
        return;
    auto l = lottoLetto();
    for (auto _ : state) {
        l->ContaTerni(NullProgress::instance());
        benchmark::DoNotOptimize(l->ternoRit(0, 1));
    }
}
BENCHMARK(BM_Lotto_ContaTerni)->Unit(benchmark::kMillisecond);

// Pair and triple tables of all wheels, as a statistics window asks for them.
void BM_Lotto_ContaAmbiTerni(benchmark::State &state)
{
    if (manca(state))
        return;
    auto l = lottoLetto();
    for (auto _ : state) {
        l->resettaAmbiTerni();
        l->ContaAmbi(NullProgress::instance());
        l->ContaTerni(NullProgress::instance());
        benchmark::DoNotOptimize(l->ternoRit(0, 1));
    }
}
BENCHMARK(BM_Lotto_ContaAmbiTerni)->Unit(benchmark::kMillisecond);

} // namespace
