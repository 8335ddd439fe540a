#include "sistemiprova.h"

#include "support/lottostorico.h"
#include "support/testpaths.h"

#include <platform/progress.h>
#include <systems/cl_sistema.h>
#include <systems/garanzie.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace garanzie_test {

using Garanzie::Risultato;
using Flags = std::array<bool, 11>;

Flags tutti(int fino = 10)
{
    Flags f{};
    for (int m = 1; m <= fino; ++m)
        f[std::size_t(m)] = true;
    return f;
}

std::int64_t binomiale(int a, int b)
{
    if (b < 0 || b > a)
        return 0;
    std::int64_t c = 1;
    for (int k = 1; k <= b; ++k)
        c = c * (a - b + k) / k;
    return c;
}

// Plain reference: every m-subset of the system's numbers, every series checked number by
// number, wins of sorte s summed as C(hits, s).
struct Riferimento
{
    std::int64_t vincenti[11][11]{};
    std::int64_t minime[11][11]{};
    std::int64_t massime[11][11]{};
};

Riferimento riferimento(const cl_sistema &s, int mMax, const std::vector<bool> &incluse)
{
    std::vector<int> numeri;
    for (int x = 1; x <= 90; ++x)
        if (s.getFreNumero(x) > 0)
            numeri.push_back(x);
    std::vector<std::vector<int>> serie;
    for (std::int32_t i = 1; i <= s.numeroserie; ++i) {
        if (!incluse.empty() && !incluse[std::size_t(i)])
            continue;
        std::vector<int> v;
        for (int j = 1; j <= s.num1max; ++j)
            if (s.getNumero(i, j) != 0)
                v.push_back(s.getNumero(i, j));
        serie.push_back(v);
    }
    Riferimento r;
    const int n = int(numeri.size());
    for (int m = 1; m <= std::min(mMax, n); ++m) {
        for (int sorte = 1; sorte <= 10; ++sorte)
            r.minime[sorte][m] = INT64_MAX;
        std::vector<int> idx(static_cast<std::size_t>(m));
        for (int k = 0; k < m; ++k)
            idx[std::size_t(k)] = k;
        while (true) {
            std::vector<int> set;
            for (int k : idx)
                set.push_back(numeri[std::size_t(k)]);
            std::int64_t w[11]{};
            for (const auto &v : serie) {
                int h = 0;
                for (int x : v)
                    h += std::find(set.begin(), set.end(), x) != set.end();
                for (int sorte = 1; sorte <= 10; ++sorte)
                    w[sorte] += binomiale(h, sorte);
            }
            for (int sorte = 1; sorte <= m; ++sorte) {
                r.vincenti[sorte][m] += w[sorte] > 0;
                r.minime[sorte][m] = std::min(r.minime[sorte][m], w[sorte]);
                r.massime[sorte][m] = std::max(r.massime[sorte][m], w[sorte]);
            }
            int k = m - 1;
            while (k >= 0 && idx[std::size_t(k)] == n - m + k)
                --k;
            if (k < 0)
                break;
            ++idx[std::size_t(k)];
            for (int j = k + 1; j < m; ++j)
                idx[std::size_t(j)] = idx[std::size_t(j - 1)] + 1;
        }
    }
    return r;
}

void confronta(const cl_sistema &s, int mMax, const std::vector<bool> &incluse = {}, int thread = 1)
{
    const Risultato r = Garanzie::calcola(s, tutti(mMax), incluse, NullProgress::instance(), {}, thread);
    const Riferimento ref = riferimento(s, mMax, incluse);
    ASSERT_FALSE(r.interrotto());
    for (int m = 1; m <= std::min(mMax, r.n); ++m)
        for (int sorte = 1; sorte <= m; ++sorte) {
            SCOPED_TRACE(testing::Message() << "m " << m << " sorte " << sorte);
            EXPECT_EQ(r.vincenti[sorte][m], ref.vincenti[sorte][m]);
            EXPECT_EQ(r.minime[sorte][m], ref.minime[sorte][m]);
            EXPECT_EQ(r.massime[sorte][m], ref.massime[sorte][m]);
        }
}

// Stops at the first third-level step of the given m.
class EscAlTerzo final : public Progress
{
public:
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double) override { return ferma; }
    void msgHide() override {}
    bool ferma = false;
};

} // namespace garanzie_test

using namespace garanzie_test;
using sistemiprova::sistemaDa;

TEST(Garanzie, SmallSystemsAgreeWithEnumeration)
{
    const QList<QStringList> sistemi = {
        {QStringLiteral("1.2.3.4.5.6")},
        {QStringLiteral("1.2.3"), QStringLiteral("4.5.6"), QStringLiteral("1.4.7"), QStringLiteral("2.5.8"),
         QStringLiteral("3.6.9"), QStringLiteral("7.8.9")},
        {QStringLiteral("10.20.30.40.50"), QStringLiteral("10.21.31.41"), QStringLiteral("20.21"),
         QStringLiteral("90"), QStringLiteral("30.31.32.33.34.35.36.37.38.39"), QStringLiteral("1.2.3.4.5.6.7.8.9.10")},
        {QStringLiteral("5.6.7.8"), QStringLiteral("5.6.7.9"), QStringLiteral("5.6.8.9"), QStringLiteral("5.7.8.9"),
         QStringLiteral("6.7.8.9"), QStringLiteral("5.6.7.8")},
    };
    for (const QStringList &t : sistemi) {
        SCOPED_TRACE(t.join(QLatin1Char(' ')).toStdString());
        const cl_sistema s = sistemaDa(t);
        confronta(s, s.numeronumeri > 12 ? 6 : 10);
        confronta(s, s.numeronumeri > 12 ? 6 : 10, {}, 4);
    }
}

TEST(Garanzie, SelectedSeriesOnly)
{
    const cl_sistema s = sistemaDa({QStringLiteral("1.2.3"), QStringLiteral("4.5.6"), QStringLiteral("1.4.7"),
                                    QStringLiteral("2.5.8"), QStringLiteral("3.6.9")});
    confronta(s, 6, {false, true, false, true, false, true});
    // No series selected: every count and bound is zero.
    const Risultato r = Garanzie::calcola(s, tutti(), std::vector<bool>(6, false), NullProgress::instance());
    for (int m = 1; m <= 9; ++m)
        for (int sorte = 1; sorte <= std::min(m, 3); ++sorte) {
            EXPECT_EQ(r.vincenti[sorte][m], 0);
            EXPECT_EQ(r.minime[sorte][m], 0);
            EXPECT_EQ(r.massime[sorte][m], 0);
        }
}

TEST(Garanzie, OneSixNumberSeriesPairs)
{
    const cl_sistema s = sistemaDa({QStringLiteral("1.2.3.4.5.6")});
    Flags due{};
    due[2] = true;
    const Risultato r = Garanzie::calcola(s, due, {}, NullProgress::instance());
    EXPECT_EQ(r.vincenti[1][2], 15);
    EXPECT_EQ(r.vincenti[2][2], 15);
    EXPECT_EQ(r.minime[1][2], 2);
    EXPECT_EQ(r.massime[1][2], 2);
    EXPECT_EQ(r.minime[2][2], 1);
    EXPECT_EQ(r.massime[2][2], 1);
    EXPECT_FALSE(r.possibile(3, 2));
    EXPECT_FALSE(r.possibile(7, 8)); // a sorte longer than the longest series
}

TEST(Garanzie, TextModeLines)
{
    // Every four of 1..5 hold 1 to 3 of these triples and no quartet.
    const cl_sistema t = sistemaDa({QStringLiteral("2.3.4"), QStringLiteral("1.4.5"), QStringLiteral("1.3.5"),
                                    QStringLiteral("1.2.5"), QStringLiteral("3.4.5")});
    Flags q{};
    q[4] = true;
    q[7] = true; // more than the five numbers of the system: no line
    const Risultato rt = Garanzie::calcola(t, q, {}, NullProgress::instance());
    EXPECT_EQ(Garanzie::testo(rt, false), QStringLiteral("Garanzie:\r\nda 1 a 3 Terni con 4 numeri indovinati\r\n"));

    // The five quartets of 5..9: four guessed always hit one quaterna, three guessed two terni;
    // one guessed number hits four ambate; lines from the highest m down.
    const cl_sistema s = sistemaDa({QStringLiteral("5.6.7.8"), QStringLiteral("5.6.7.9"), QStringLiteral("5.6.8.9"),
                                    QStringLiteral("5.7.8.9"), QStringLiteral("6.7.8.9")});
    Flags f{};
    f[1] = f[3] = f[4] = true;
    const Risultato r = Garanzie::calcola(s, f, {}, NullProgress::instance());
    EXPECT_EQ(Garanzie::testo(r, false), QStringLiteral("Garanzie:\r\n1 Quaterne con 4 numeri indovinati\r\n"
                                                        "2 Terni con 3 numeri indovinati\r\n"
                                                        "4 Ambate con 1 numero indovinato\r\n"));
    // The SuperEnalotto range starts at the terno.
    EXPECT_EQ(Garanzie::testo(r, true), QStringLiteral("Garanzie:\r\n1 Quaterne con 4 numeri indovinati\r\n"
                                                       "2 Terni con 3 numeri indovinati\r\n"));
    // Only sizes above the system's numbers asked: no text.
    const cl_sistema d = sistemaDa({QStringLiteral("1.2"), QStringLiteral("3.4")});
    Flags dd{};
    dd[5] = true;
    EXPECT_TRUE(Garanzie::testo(Garanzie::calcola(d, dd, {}, NullProgress::instance()), false).isEmpty());
}

TEST(Garanzie, EscDuringThirdSizeKeepsEarlierSizes)
{
    const cl_sistema s = sistemaDa({QStringLiteral("1.2.3.4"), QStringLiteral("3.4.5.6"), QStringLiteral("6.7.8.9")});
    EscAlTerzo p;
    int passi = 0;
    const Risultato r = Garanzie::calcola(s, tutti(), {}, p, [&](int m, int, int) {
        ++passi;
        if (m == 3)
            p.ferma = true;
        return false;
    });
    EXPECT_EQ(r.primoNonCompletato, 3);
    EXPECT_TRUE(r.completato(2));
    EXPECT_FALSE(r.completato(3));
    EXPECT_TRUE(Garanzie::testo(r, false).isEmpty());
    const Riferimento ref = riferimento(s, 2, {});
    EXPECT_EQ(r.vincenti[2][2], ref.vincenti[2][2]);
    EXPECT_EQ(r.massime[1][2], ref.massime[1][2]);
    EXPECT_EQ(passi, 9 + 8 + 1);
}

// Esc read by the calling thread while the others run: the size is not completed.
TEST(Garanzie, EscOnSeveralThreads)
{
    QStringList serie;
    for (int b = 0; b < 12; ++b)
        serie << QStringLiteral("%1.%2.%3.%4.%5").arg(b * 5 + 1).arg(b * 5 + 2).arg(b * 5 + 3).arg(b * 5 + 4).arg(b * 5 + 5);
    const cl_sistema s = sistemaDa(serie);
    EscAlTerzo p;
    Flags f{};
    f[2] = f[6] = true;
    const Risultato r = Garanzie::calcola(s, f, {}, p, [&](int m, int, int) {
        p.ferma = m == 6;
        return false;
    }, 4);
    EXPECT_EQ(r.primoNonCompletato, 6);
    EXPECT_TRUE(r.completato(2));
    EXPECT_EQ(r.vincenti[2][2], 12 * 10);
}

TEST(Garanzie, SetCountIs64Bit)
{
    EXPECT_EQ(Garanzie::insiemi(89, tutti(5)), 44066837);
    std::int64_t somma = 0;
    for (int m = 1; m <= 10; ++m)
        somma += binomiale(90, m);
    EXPECT_EQ(Garanzie::insiemi(90, tutti()), somma);
    EXPECT_GT(somma, std::int64_t(1) << 32);
}

TEST(Garanzie, RealBariQuintetsUpToThree)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    const auto estrazioni = LottoStorico::leggi(TestPaths::sharedDataFile(QStringLiteral("lotto-storico.txt")));
    ASSERT_GE(estrazioni.size(), std::size_t(100));
    QStringList serie;
    for (std::size_t e = estrazioni.size() - 100; e < estrazioni.size(); ++e) {
        QStringList v;
        for (int p = 1; p <= 5; ++p)
            v.append(QString::number(estrazioni[e].n[1][std::size_t(p)]));
        serie.append(v.join(QLatin1Char('.')));
    }
    const cl_sistema s = sistemaDa(serie);
    confronta(s, 3);
    confronta(s, 3, {}, 3);
}
