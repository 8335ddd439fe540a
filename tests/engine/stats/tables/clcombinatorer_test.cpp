// The wheel-combination walk: counts, order and texts against a plain enumeration of the
// subsets, and the edge cases of its set-up.
#include <stats/tables/clcombinatorer.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <set>
#include <vector>

namespace clcombinatorer_test {

// Every text of a walk of size n over the available wheels.
QStringList cammino(clCombinatoreR &c, int n, int limite = 5000)
{
    QStringList t;
    c.nruotecomb = short(n);
    c.doFirst();
    for (int i = 0; i < limite; ++i) {
        t << c.getStrRuote();
        if (c.finito)
            break;
        c.doNext();
    }
    return t;
}

TEST(CombinatoreRuote, WalksEverySubsetOnceInLexicographicOrder)
{
    const QStringList sigle = {"", "Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve", "Nz"};
    for (bool naz : {false, true}) {
        const int T = naz ? 11 : 10;
        clCombinatoreR c;
        c.naz = naz;
        c.impostatutte();
        int totale = 0;
        for (int n = 1; n <= T; ++n) {
            // The reference: subsets of size n by bit mask, in lexicographic order of their lists.
            std::vector<std::vector<int>> attesi;
            for (int m = 1; m < (1 << T); ++m)
                if (__builtin_popcount(unsigned(m)) == n) {
                    std::vector<int> v;
                    for (int w = 1; w <= T; ++w)
                        if (m & (1 << (w - 1)))
                            v.push_back(w);
                    attesi.push_back(v);
                }
            std::sort(attesi.begin(), attesi.end());
            QStringList testi;
            for (const auto &v : attesi) {
                QStringList s;
                for (int w : v)
                    s << sigle[w];
                testi << s.join(QLatin1Char('.'));
            }
            const QStringList t = cammino(c, n);
            ASSERT_EQ(t, testi) << naz << " " << n;
            totale += int(t.size());
        }
        EXPECT_EQ(totale, naz ? 2047 : 1023);
    }
}

TEST(CombinatoreRuote, EdgeCasesOfTheSetUp)
{
    {
        clCombinatoreR c; // N = 0: every available wheel at once
        c.impostatutte();
        EXPECT_EQ(cammino(c, 0), QStringList{"Ba.Ca.Fi.Ge.Mi.Na.Pa.Ro.To.Ve"});
    }
    {
        clCombinatoreR c; // fewer available than N
        c.setRuota(2, true);
        c.setRuota(5, true);
        EXPECT_EQ(cammino(c, 3), QStringList{"Ca.Mi"});
    }
    {
        clCombinatoreR c; // none available
        EXPECT_EQ(cammino(c, 2), QStringList{""});
        EXPECT_TRUE(c.finito);
    }
    {
        clCombinatoreR c; // naz false: the Nazionale never takes part
        c.setRuota(11, true);
        c.setRuota(1, true);
        EXPECT_EQ(cammino(c, 2), QStringList{"Ba"});
    }
    {
        clCombinatoreR c; // the Part's example
        c.naz = true;
        for (int w : {1, 4, 11})
            c.setRuota(w, true);
        EXPECT_EQ(cammino(c, 2), (QStringList{"Ba.Ge", "Ba.Nz", "Ge.Nz"}));
        EXPECT_TRUE(c.finito);
        const auto prima = c.getRuote();
        c.doNext(); // at the last combination nothing changes
        EXPECT_TRUE(c.finito);
        EXPECT_EQ(c.getRuote(), prima);
        EXPECT_TRUE(prima[4] && prima[11] && !prima[1]);
    }
    {
        clCombinatoreR c; // N equal to the wheels available: one combination
        c.impostatutte();
        c.nruotecomb = 10;
        c.doFirst();
        EXPECT_TRUE(c.finito);
    }
}

} // namespace clcombinatorer_test
