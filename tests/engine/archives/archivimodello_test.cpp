// The archives of a new data folder: every draw of every game's template archive, read as the
// program reads it at start-up, against the draw texts it was made from (numbers, Jolly,
// SuperStar, Euro numbers, Numerone, dates and hours); the 10eLotto against its derivation
// from the Lotto texts. The texts are read here with a reader of their own.
#include <archives/avvioarchivi.h>
#include <archives/cl_archivio.h>
#include <core/principale.h>

#include "support/tempdatafolder.h"
#include "support/testpaths.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace archivimodello_test {

// One draw of a text: its date as the archive keeps it (days from 1899/12/30, the hour as
// a fraction of the day where the archive keeps it) and its numbers by archive position
// (element 0 unused; the Lotto: wheel w position p at (w - 1) * 5 + p).
struct Estrazione
{
    double data = 0;
    std::vector<int> numeri;
};

double giorni(const QString &data, const QString &ora = {})
{
    const QDate d = QDate::fromString(data, QStringLiteral("yyyy/MM/dd"));
    double g = double(QDate(1899, 12, 30).daysTo(d));
    if (!ora.isEmpty()) {
        const QTime t = QTime::fromString(ora, QStringLiteral("HH:mm"));
        g += (t.hour() * 60 + t.minute()) / 1440.0;
    }
    return g;
}

QStringList righe(const char *file)
{
    QStringList out;
    QFile f(TestPaths::sharedDataFile(QString::fromLatin1(file)));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString r = in.readLine();
        if (!r.trimmed().isEmpty())
            out << r;
    }
    return out;
}

// The Lotto text: one draw per date, the wheels missing on a date left at 0.
std::vector<Estrazione> lotto()
{
    const QStringList sigle{QStringLiteral("BA"), QStringLiteral("CA"), QStringLiteral("FI"), QStringLiteral("GE"),
                            QStringLiteral("MI"), QStringLiteral("NA"), QStringLiteral("PA"), QStringLiteral("RM"),
                            QStringLiteral("TO"), QStringLiteral("VE"), QStringLiteral("RN")};
    std::vector<Estrazione> out;
    QString ultima;
    for (const QString &r : righe("lotto-storico.txt")) {
        const QStringList c = r.split(QLatin1Char('\t'));
        if (c[0] != ultima) {
            out.push_back({giorni(c[0]), std::vector<int>(56, 0)});
            ultima = c[0];
        }
        const int w = int(sigle.indexOf(c[1])) + 1;
        for (int p = 1; p <= 5; ++p)
            out.back().numeri[std::size_t((w - 1) * 5 + p)] = c[1 + p].toInt();
    }
    return out;
}

// A game of one row per draw: the date, the hour when there is one (kept by the archive
// when conOra), then `quanti` numbers (an empty field, a SuperStar not drawn, reads 0).
std::vector<Estrazione> semplice(const char *file, bool haOra, bool conOra, int quanti)
{
    std::vector<Estrazione> out;
    const int primo = haOra ? 2 : 1;
    for (const QString &r : righe(file)) {
        const QStringList c = r.split(QLatin1Char('\t'));
        Estrazione e{giorni(c[0], conOra ? c[1] : QString()), {0}};
        for (int p = 0; p < quanti; ++p)
            e.numeri.push_back(c.value(primo + p).trimmed().toInt());
        out.push_back(std::move(e));
    }
    return out;
}

// The 10eLotto of a Lotto draw as the game defines it: the first and second numbers of the
// ten regional wheels, a number already taken replaced by the next position's of the wheels
// in their order, until twenty; then the Numero Oro and the Doppio Oro (first and second of
// Bari). All 0 when twenty different numbers cannot be had (wheels not drawn).
std::array<int, 23> dieciELotto(const Estrazione &l)
{
    std::array<int, 23> v{};
    std::vector<int> presi;
    for (int p = 1; p <= 5; ++p)
        for (int w = 1; w <= 10; ++w) {
            const int n = l.numeri[std::size_t((w - 1) * 5 + p)];
            if (presi.size() < 20 && std::find(presi.begin(), presi.end(), n) == presi.end())
                presi.push_back(n);
        }
    if (presi.size() < 20 || std::find(presi.begin(), presi.end(), 0) != presi.end())
        return v;
    std::copy(presi.begin(), presi.end(), v.begin() + 1);
    v[21] = l.numeri[1];
    v[22] = l.numeri[2];
    return v;
}

struct Gioco
{
    int gioco;
    const char *file;
    bool haOra;  // the text gives the hour
    bool conOra; // the archive keeps it
    int numeri;  // archive positions 1..numeri
    int ultime;  // the archive keeps the latest draws only (0: all)
    const char *ultimaData;
};

const Gioco kGiochi[] = {
    {1, "superenalotto.txt", false, false, 8, 0, "2026/08/21"},
    {3, "sivincetutto.txt", false, false, 6, 0, "2026/04/08"},
    {4, "vincicasa.txt", false, false, 5, 0, "2026/08/21"},
    {5, "eurojackpot.txt", false, false, 7, 0, "2026/08/21"},
    {6, "winforlife.txt", true, true, 11, 32000, "2026/03/16"},
    {7, "millionday.txt", true, false, 5, 0, "2026/08/22"},
};

class ArchiviModello : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        AvvioArchivi::CreaArchivi();
    }
    void TearDown() override { AvvioArchivi::RilasciaArchivi(); }

    TempDataFolder cartella;
};

// Counts the draws that differ and names the first few, so that a wrong archive fails once.
struct Differenze
{
    int quante = 0;
    QStringList prime;
    void segna(int gioco, int e, const QString &cosa)
    {
        if (++quante <= 5)
            prime << QStringLiteral("gioco %1, estrazione %2: %3").arg(gioco).arg(e).arg(cosa);
    }
    [[nodiscard]] std::string testo() const { return prime.join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(ArchiviModello, TheLottoHoldsEveryDrawOfItsTextOnTheElevenWheels)
{
    const auto testo = lotto();
    const cl_archivio *a = Principale::ArchivioGioco(0);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->NumeroEstrazioni, int(testo.size()));
    EXPECT_EQ(testo.front().data, giorni(QStringLiteral("1939/01/07")));
    EXPECT_EQ(a->getData(a->NumeroEstrazioni), giorni(QStringLiteral("2026/08/21")));
    Differenze d;
    for (int e = 1; e <= a->NumeroEstrazioni; ++e) {
        const Estrazione &t = testo[std::size_t(e - 1)];
        if (std::abs(a->getData(e) - t.data) > 1e-6)
            d.segna(0, e, QStringLiteral("data"));
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                if (a->getEstratto(e, w, p) != t.numeri[std::size_t((w - 1) * 5 + p)])
                    d.segna(0, e, QStringLiteral("ruota %1 posizione %2").arg(w).arg(p));
    }
    EXPECT_EQ(d.quante, 0) << d.testo();
}

TEST_F(ArchiviModello, TheTenELottoIsDerivedFromEveryLottoDraw)
{
    const auto testo = lotto();
    const cl_archivio *a = Principale::ArchivioGioco(2);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->NumeroEstrazioni, int(testo.size()));
    Differenze d;
    int derivate = 0;
    for (int e = 1; e <= a->NumeroEstrazioni; ++e) {
        const auto atteso = dieciELotto(testo[std::size_t(e - 1)]);
        derivate += atteso[1] != 0 ? 1 : 0;
        if (std::abs(a->getData(e) - testo[std::size_t(e - 1)].data) > 1e-6)
            d.segna(2, e, QStringLiteral("data"));
        for (int p = 1; p <= 22; ++p)
            if (a->getEstratto(e, p) != atteso[std::size_t(p)])
                d.segna(2, e, QStringLiteral("posizione %1").arg(p));
    }
    EXPECT_EQ(d.quante, 0) << d.testo();
    // Every draw since the wheels were all drawn gives its twenty numbers.
    EXPECT_GT(derivate, 7000);
}

TEST_F(ArchiviModello, EveryOtherGameHoldsItsTextDrawByDraw)
{
    for (const Gioco &g : kGiochi) {
        SCOPED_TRACE(g.file);
        auto testo = semplice(g.file, g.haOra, g.conOra, g.numeri);
        ASSERT_FALSE(testo.empty());
        if (g.ultime > 0 && int(testo.size()) > g.ultime)
            testo.erase(testo.begin(), testo.end() - g.ultime);
        const cl_archivio *a = Principale::ArchivioGioco(g.gioco);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->NumeroEstrazioni, int(testo.size()));
        EXPECT_EQ(std::floor(a->getData(a->NumeroEstrazioni)), giorni(QString::fromLatin1(g.ultimaData)));
        Differenze d;
        for (int e = 1; e <= a->NumeroEstrazioni; ++e) {
            const Estrazione &t = testo[std::size_t(e - 1)];
            if (std::abs(a->getData(e) - t.data) > 1e-6)
                d.segna(g.gioco, e, QStringLiteral("data"));
            for (int p = 1; p <= g.numeri; ++p)
                if (a->getEstratto(e, p) != t.numeri[std::size_t(p)])
                    d.segna(g.gioco, e, QStringLiteral("posizione %1").arg(p));
        }
        EXPECT_EQ(d.quante, 0) << d.testo();
    }
}

// WinForLife: the hourly draws of one day are numbered from 1 (the first draw the archive
// keeps starts its count too).
TEST_F(ArchiviModello, WinForLifeNumbersTheDrawsOfADay)
{
    const cl_archivio *a = Principale::ArchivioGioco(6);
    ASSERT_NE(a, nullptr);
    ASSERT_GT(a->NumeroEstrazioni, 1);
    Differenze d;
    int atteso = 0;
    for (int e = 1; e <= a->NumeroEstrazioni; ++e) {
        const bool nuovoGiorno = e == 1 || std::floor(a->getData(e)) != std::floor(a->getData(e - 1));
        atteso = nuovoGiorno ? 1 : atteso + 1;
        if (a->getEstratto(e, 0) != atteso)
            d.segna(6, e, QStringLiteral("ordinale %1").arg(a->getEstratto(e, 0)));
    }
    EXPECT_EQ(d.quante, 0) << d.testo();
    // A whole day holds the seventeen draws from 07:00 to 23:00.
    EXPECT_EQ(a->getEstratto(a->NumeroEstrazioni - 12, 0), 17);
}

} // namespace archivimodello_test
