// The texts of the SuperEnalotto poster and of the other games' poster, compared with what is
// read here straight from the draw files in ../shared/data at reference draws across each
// archive: heading with the ordinal in the year and the date, numbers, Jolly and SuperStar,
// 10eLotto rows and gold numbers (derived here from the Lotto file), WinForLife hour and
// Numerone, EuroJackpot Euro numbers; and the SuperEnalotto prize rows and total from a
// prize record written on a real draw.
#include <reports/moduloaltrigiochi.h>
#include <reports/modulosuperenalotto.h>

#include "engine/stats/tables/archivireali.h"
#include "support/testpaths.h"

#include <archives/cl_archivio.h>

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace moduliestrazioni_test {

// The rows of a draw file whose first field is a date, split at the tabs.
std::vector<QStringList> righeFile(const char *nome)
{
    std::vector<QStringList> r;
    QFile f(TestPaths::sharedDataFile(QString::fromLatin1(nome)));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(QLatin1Char('\t'));
        if (c.size() > 1 && QDate::fromString(c[0], QStringLiteral("yyyy/MM/dd")).isValid())
            r.push_back(c);
    }
    return r;
}

// The ordinal in its year of entry i (0-based) of a list of "yyyy/mm/dd" dates.
int ordinale(const std::vector<QString> &date, std::size_t i)
{
    int k = 0;
    for (std::size_t j = 0; j <= i; ++j)
        k += date[j].left(4) == date[i].left(4);
    return k;
}

// "yyyy/mm/dd" as "dd<sep>mm<sep>yyyy".
QString giornoMeseAnno(const QString &d, QChar sep)
{
    return d.mid(8, 2) + sep + d.mid(5, 2) + sep + d.left(4);
}

// Reference draws: the first two, across the archive, the first of the last year, the last.
std::set<int> riferimenti(const std::vector<QString> &date)
{
    const int n = int(date.size());
    std::set<int> r{1, 2, n / 3, n / 2, 2 * n / 3, n - 1, n};
    for (int e = n; e > 1; --e)
        if (date[std::size_t(e - 1)].left(4) != date[std::size_t(e - 2)].left(4)) {
            r.insert(e);
            break;
        }
    return r;
}

std::vector<QString> primaColonna(const std::vector<QStringList> &righe)
{
    std::vector<QString> d;
    for (const QStringList &r : righe)
        d.push_back(r[0]);
    return d;
}

// ---- SuperEnalotto ------------------------------------------------------------------------

class PosterSuperEnalotto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("superenalotto.txt");
        a = ArchiviReali::caricati().superena.get();
        ASSERT_TRUE(a);
        righe = righeFile("superenalotto.txt");
        ASSERT_EQ(int(righe.size()), a->NumeroEstrazioni);
    }
    void TearDown() override
    {
        // The shared archive keeps no prize record of the test's.
        if (scritta > 0)
            a->setQuote(scritta, {}, {}, {}, {}, 0, 0, 0);
    }
    cl_archivio *a = nullptr;
    std::vector<QStringList> righe;
    int scritta = 0;
};

TEST_F(PosterSuperEnalotto, HeadingNumbersJollyAndSuperStarAgreeWithTheDrawFile)
{
    const auto date = primaColonna(righe);
    for (int e : riferimenti(date)) {
        const QStringList &r = righe[std::size_t(e - 1)];
        const auto c = ModuloSuperEnalotto::contenuto(*a, e);
        EXPECT_EQ(c.intestazione, QStringLiteral("Concorso %1 del %2").arg(ordinale(date, std::size_t(e - 1))).arg(giornoMeseAnno(r[0], QLatin1Char('/'))))
            << e;
        QString numeri;
        for (int p = 1; p <= 6; ++p)
            numeri += QString::number(r[p].toInt()) + QLatin1Char(' ');
        EXPECT_EQ(c.numeri, numeri) << e;
        EXPECT_EQ(c.jolly, QString::number(r[7].toInt())) << e;
        EXPECT_EQ(c.superstar, QString::number(r.value(8).toInt())) << e;
        // The draw files carry no prize data: every row "Nessun", no prize, a total of 0.
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(c.quote[std::size_t(i)].vincitori, QStringLiteral("Nessun"));
            EXPECT_TRUE(c.quote[std::size_t(i)].premio.isEmpty());
            EXPECT_EQ(c.quoteSuperstar[std::size_t(i)].vincitori, QStringLiteral("Nessun"));
        }
        EXPECT_EQ(c.montepremi, QStringLiteral("MONTEPREMI TOT: 0 €"));
    }
}

TEST_F(PosterSuperEnalotto, PrizeRowsAndTotalFromThePrizeRecord)
{
    const int e = a->NumeroEstrazioni - 1;
    std::array<std::int32_t, 6> nv{0, 1, 7, 512, 20000, 300000}, nvss{0, 0, 2, 40, 900, 3000};
    std::array<Vb::Currency, 6> vi{}, viss{};
    const double premi[6] = {0, 1234567.89, 31234.56, 345.12, 28, 5};
    const double premiSs[6] = {0, 0, 25000, 600, 100, 5};
    for (std::size_t i = 0; i < 6; ++i) {
        vi[i] = Vb::toCurrency(premi[i]);
        viss[i] = Vb::toCurrency(premiSs[i]);
    }
    // 10,000,000 + 2,500,000.50 + 0.49: 12,500,000.99 in whole euros.
    ASSERT_TRUE(a->setQuote(e, nv, vi, nvss, viss, Vb::toCurrency(10000000), Vb::toCurrency(2500000.5), Vb::toCurrency(0.49)));
    scritta = e;
    const auto c = ModuloSuperEnalotto::contenuto(*a, e);
    const ModuloSuperEnalotto::Riga attese[6] = {{QStringLiteral("Nessun"), QStringLiteral("'6'"), QString()},
                                                 {QStringLiteral("al 1"), QStringLiteral("'5+1'"), QStringLiteral("1.234.567,89 €")},
                                                 {QStringLiteral("ai 7"), QStringLiteral("'5'"), QStringLiteral("31.234,56 €")},
                                                 {QStringLiteral("ai 512"), QStringLiteral("'4'"), QStringLiteral("345,12 €")},
                                                 {QStringLiteral("ai 20000"), QStringLiteral("'3'"), QStringLiteral("28,00 €")},
                                                 {QStringLiteral("ai 300000"), QStringLiteral("'2'"), QStringLiteral("5,00 €")}};
    const ModuloSuperEnalotto::Riga superstar[6] = {{QStringLiteral("Nessun"), QStringLiteral("'5 stella'"), QString()},
                                                    {QStringLiteral("Nessun"), QStringLiteral("'4 stella'"), QString()},
                                                    {QStringLiteral("ai 2"), QStringLiteral("'3 stella'"), QStringLiteral("25.000,00 €")},
                                                    {QStringLiteral("ai 40"), QStringLiteral("'2 stella'"), QStringLiteral("600,00 €")},
                                                    {QStringLiteral("ai 900"), QStringLiteral("'1 stella'"), QStringLiteral("100,00 €")},
                                                    {QStringLiteral("ai 3000"), QStringLiteral("'0 stella'"), QStringLiteral("5,00 €")}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(c.quote[i].vincitori, attese[i].vincitori) << i;
        EXPECT_EQ(c.quote[i].categoria, attese[i].categoria) << i;
        EXPECT_EQ(c.quote[i].premio, attese[i].premio) << i;
        EXPECT_EQ(c.quoteSuperstar[i].vincitori, superstar[i].vincitori) << i;
        EXPECT_EQ(c.quoteSuperstar[i].categoria, superstar[i].categoria) << i;
        EXPECT_EQ(c.quoteSuperstar[i].premio, superstar[i].premio) << i;
    }
    EXPECT_EQ(c.montepremi, QStringLiteral("MONTEPREMI TOT: 12.500.001 €"));
    // The draw after it keeps no prize data.
    EXPECT_EQ(ModuloSuperEnalotto::contenuto(*a, e + 1).quote[1].vincitori, QStringLiteral("Nessun"));
}

TEST_F(PosterSuperEnalotto, ADrawOutsideTheArchiveShowsZerosAndNoWinners)
{
    for (int e : {0, a->NumeroEstrazioni + 1}) {
        const auto c = ModuloSuperEnalotto::contenuto(*a, e);
        EXPECT_EQ(c.intestazione, QStringLiteral("Concorso 0 del -")) << e;
        EXPECT_EQ(c.numeri, QStringLiteral("0 0 0 0 0 0 ")) << e;
        EXPECT_EQ(c.jolly, QStringLiteral("0"));
        EXPECT_EQ(c.quoteSuperstar[5].vincitori, QStringLiteral("Nessun"));
        EXPECT_EQ(c.montepremi, QStringLiteral("MONTEPREMI TOT: 0 €"));
    }
}

TEST(ModuloSuperEnalotto, TotalsInWholeEurosHalvesUp)
{
    struct Caso
    {
        Vb::Currency totale;
        const char *testo;
    };
    for (const Caso &k : {Caso{0, "0"}, Caso{14999, "1"}, Caso{15000, "2"}, Caso{9999999999LL, "1.000.000"},
                          Caso{1234567890000LL, "123.456.789"}})
        EXPECT_EQ(ModuloSuperEnalotto::montepremi(k.totale), QStringLiteral("MONTEPREMI TOT: %1 €").arg(QLatin1String(k.testo)))
            << k.totale;
}

// ---- Other games --------------------------------------------------------------------------

TEST(PosterAltriGiochi, SingleRowGamesAgreeWithTheirDrawFiles)
{
    REQUIRE_ALTRI_GIOCHI();
    struct Caso
    {
        int gioco;
        const char *file;
        int numeri;   // numbers per draw
        int primo;    // field of the first number
        int euro;     // Euro numbers after them
    };
    for (const Caso &k : {Caso{3, "sivincetutto.txt", 6, 1, 0}, Caso{4, "vincicasa.txt", 5, 1, 0},
                          Caso{5, "eurojackpot.txt", 5, 1, 2}, Caso{7, "millionday.txt", 5, 2, 0}}) {
        const cl_archivio *a = ArchiviReali::archivioGioco(k.gioco);
        ASSERT_TRUE(a) << k.file;
        const auto righe = righeFile(k.file);
        ASSERT_EQ(int(righe.size()), a->NumeroEstrazioni) << k.file;
        const auto date = primaColonna(righe);
        for (int e : riferimenti(date)) {
            const QStringList &r = righe[std::size_t(e - 1)];
            const auto c = ModuloAltriGiochi::contenuto(k.gioco, *a, e);
            EXPECT_EQ(c.intestazione, QStringLiteral("Concorso %1 del %2").arg(ordinale(date, std::size_t(e - 1))).arg(giornoMeseAnno(r[0], QLatin1Char('.'))))
                << k.file << " " << e;
            QString numeri;
            for (int p = 0; p < k.numeri; ++p)
                numeri += QString::number(r[k.primo + p].toInt()) + QLatin1Char(' ');
            ASSERT_EQ(c.righe.size(), 1u);
            EXPECT_EQ(c.righe[0], QStringList{numeri}) << k.file << " " << e;
            EXPECT_TRUE(c.ora.isEmpty());
            if (k.euro == 0) {
                EXPECT_TRUE(c.altre.isEmpty()) << k.file;
            } else {
                const QString euro = QString::number(r[k.primo + k.numeri].toInt()) + QStringLiteral("  ") +
                                     QString::number(r[k.primo + k.numeri + 1].toInt());
                EXPECT_EQ(c.altre, (QStringList{QStringLiteral("Euronumeri: "), euro})) << e;
            }
        }
    }
}

// The 10eLotto of a Lotto draw, derived here from the Lotto file: by position 1..5, then wheel
// Bari .. Venezia, the first twenty different numbers; the gold numbers the first two of Bari.
// A draw without twenty numbers of all ten wheels has none (every position 0).
struct DieciLotto
{
    std::array<int, 23> n{};
};

std::vector<std::pair<QString, DieciLotto>> dieciLottoDalFile()
{
    const QStringList sigle{QStringLiteral("BA"), QStringLiteral("CA"), QStringLiteral("FI"), QStringLiteral("GE"),
                            QStringLiteral("MI"), QStringLiteral("NA"), QStringLiteral("PA"), QStringLiteral("RM"),
                            QStringLiteral("TO"), QStringLiteral("VE")};
    std::vector<std::pair<QString, std::map<int, std::array<int, 5>>>> giorni;
    for (const QStringList &r : righeFile("lotto-storico.txt")) {
        if (giorni.empty() || giorni.back().first != r[0])
            giorni.push_back({r[0], {}});
        const int w = int(sigle.indexOf(r[1])) + 1;
        if (w >= 1)
            for (int p = 0; p < 5; ++p)
                giorni.back().second[w][std::size_t(p)] = r[2 + p].toInt();
    }
    std::vector<std::pair<QString, DieciLotto>> out;
    for (const auto &[data, ruote] : giorni) {
        DieciLotto d;
        std::vector<int> visti;
        for (int p = 0; p < 5 && visti.size() < 20; ++p)
            for (int w = 1; w <= 10 && visti.size() < 20; ++w) {
                const auto it = ruote.find(w);
                const int x = it == ruote.end() ? 0 : it->second[std::size_t(p)];
                if (std::find(visti.begin(), visti.end(), x) == visti.end())
                    visti.push_back(x);
            }
        const bool completa = visti.size() == 20 && std::find(visti.begin(), visti.end(), 0) == visti.end();
        if (completa) {
            for (std::size_t i = 0; i < 20; ++i)
                d.n[i + 1] = visti[i];
            d.n[21] = ruote.at(1)[0];
            d.n[22] = ruote.at(1)[1];
        }
        out.push_back({data, d});
    }
    return out;
}

TEST(PosterAltriGiochi, TenELottoRowsAndGoldNumbersFromTheLottoFile)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    const cl_archivio *a = ArchiviReali::archivioGioco(2);
    ASSERT_TRUE(a);
    const auto giorni = dieciLottoDalFile();
    ASSERT_EQ(int(giorni.size()), a->NumeroEstrazioni);
    std::vector<QString> date;
    for (const auto &g : giorni)
        date.push_back(g.first);
    std::set<int> rif = riferimenti(date);
    // A draw of the 1940s whose 10eLotto is missing, and the first complete one after it.
    bool mancante = false;
    for (int e = 1; e <= int(giorni.size()); ++e)
        if (giorni[std::size_t(e - 1)].second.n[1] == 0) {
            mancante = true;
            rif.insert(e);
            while (e < int(giorni.size()) && giorni[std::size_t(e - 1)].second.n[1] == 0)
                ++e;
            rif.insert(e);
            break;
        }
    ASSERT_TRUE(mancante);
    for (int e : rif) {
        const auto &[data, d] = giorni[std::size_t(e - 1)];
        const auto c = ModuloAltriGiochi::contenuto(2, *a, e);
        EXPECT_EQ(c.intestazione, QStringLiteral("Concorso %1 del %2").arg(ordinale(date, std::size_t(e - 1))).arg(giornoMeseAnno(data, QLatin1Char('.'))))
            << e;
        ASSERT_EQ(c.righe.size(), 4u) << e;
        for (int r = 0; r < 4; ++r) {
            QStringList attese;
            for (int i = 1; i <= 5; ++i)
                attese << QString::number(d.n[std::size_t(r * 5 + i)]);
            EXPECT_EQ(c.righe[std::size_t(r)], attese) << e << " row " << r;
        }
        EXPECT_EQ(c.altre, (QStringList{QStringLiteral("Numero Oro: %1").arg(d.n[21]),
                                        QStringLiteral("Doppio Oro: %1 %2").arg(d.n[21]).arg(d.n[22])}))
            << e;
    }
}

TEST(PosterAltriGiochi, WinForLifeHourRowsAndNumeroneFromTheDrawFile)
{
    REQUIRE_SHARED_DATA("winforlife.txt");
    // The latest 60 draws with their hours, as an archive of their own.
    auto righe = righeFile("winforlife.txt");
    ASSERT_GT(righe.size(), 60u);
    righe.erase(righe.begin(), righe.end() - 60);
    const int n = int(righe.size());
    const auto a = ArchiviReali::winForLifeConOreLetto(n);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->NumeroEstrazioni, n);
    const auto date = primaColonna(righe);
    for (int e : riferimenti(date)) {
        const QStringList &r = righe[std::size_t(e - 1)];
        const auto c = ModuloAltriGiochi::contenuto(6, *a, e);
        const QString giorno = r[0].mid(8, 2) + QLatin1Char('/') + r[0].mid(5, 2) + QLatin1Char('/') + r[0].mid(2, 2);
        EXPECT_EQ(c.intestazione, QStringLiteral("Concorso %1 del %2 %3").arg(ordinale(date, std::size_t(e - 1))).arg(giorno, r[1])) << e;
        EXPECT_EQ(c.ora, QStringLiteral("delle ore ") + r[1].left(2)) << e;
        ASSERT_EQ(c.righe.size(), 2u);
        for (int riga = 0; riga < 2; ++riga) {
            QStringList attese;
            for (int i = 0; i < 5; ++i)
                attese << QString::number(r[2 + riga * 5 + i].toInt());
            EXPECT_EQ(c.righe[std::size_t(riga)], attese) << e;
        }
        EXPECT_EQ(c.altre, (QStringList{QStringLiteral("Numerone"), QString::number(r[12].toInt())})) << e;
    }
}

TEST(PosterAltriGiochi, TheHourOfADateSerial)
{
    struct Caso
    {
        double serial;
        int ora;
    };
    for (const Caso &k : {Caso{46000.0, 0}, Caso{46000 + 7 / 24.0, 7}, Caso{46000 + 23 / 24.0, 23},
                          Caso{46000 + (18 * 60 + 59) / 1440.0, 18}, Caso{46000 + 0.9999999999, 0}})
        EXPECT_EQ(ModuloAltriGiochi::ora(k.serial), k.ora) << k.serial;
}

} // namespace moduliestrazioni_test
