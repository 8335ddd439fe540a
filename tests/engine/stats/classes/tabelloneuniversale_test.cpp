// The universal analytic table against a literal reading of its rule on the real Lotto archive
// (whole range, a filtered sub-range, a range too short to meet the 90 numbers, every wheel):
// each examined draw listed going back, a cell new when no later examined draw held the
// number or the value; the convergences as the numbers of a new first-class value whose
// second-class value is every new second-class value of the row. Then the cases worth naming.
#include "engine/stats/tables/provereali.h"

#include <stats/classes/tabelloneuniversale.h>

#include <gtest/gtest.h>

#include <set>

namespace tabelloneuniversale_test {

using namespace TabelloneUniversale;

// The classes written from their descriptions, apart from the code under test.
int classeRif(int c, int n)
{
    switch (c) {
    case 0: { // 1..10 is decade 0, 81..90 decade 8
        int d = 0;
        while (n > 10 * (d + 1))
            ++d;
        return d;
    }
    case 1: // 1..9 and 90 in 0, 10..19 in 1, 80..89 in 8
        return (n < 10 || n == 90) ? 0 : (n - n % 10) / 10;
    case 2:
        return n - 10 * (n / 10);
    default: { // 9, 18, .. 90 in figure 9
        int f = n;
        while (f > 9)
            f -= 9;
        return f;
    }
    }
}

TEST(ClassiTabellone, ValoriDeiNumeri)
{
    for (int c = 0; c < kClassi; ++c)
        for (int n = 1; n <= 90; ++n)
            ASSERT_EQ(valore(c, n), classeRif(c, n)) << c << " " << n;
    EXPECT_EQ(valore(DecineNaturali, 10), 0);
    EXPECT_EQ(valore(DecineNaturali, 90), 8);
    EXPECT_EQ(valore(DecineCabalistiche, 90), 0);
    EXPECT_EQ(valore(DecineCabalistiche, 89), 8);
    EXPECT_EQ(valore(Cadenze, 90), 0);
    EXPECT_EQ(valore(Figure, 90), 9);
}

struct Caso
{
    const char *nome;
    int ini = 0, fin = 0, filtro = 0;
};

class TabelloneReale : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(TabelloneReale, ComeLaLetturaLetterale)
{
    const Caso &k = GetParam();
    cl_archivio &a = *s->lotto;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    for (int w = 1; w <= 11; ++w) {
        const Risultato r = Calcola(a, w);
        // The examined draws, latest first, up to the one completing the 90 numbers.
        std::vector<int> esaminate;
        std::set<int> visti;
        for (int j = a.finric; j >= a.iniric && visti.size() < 90; --j)
            if (a.getEstrProc(j) && a.getEstratto(j, w, 1) != 0) {
                esaminate.push_back(j);
                for (int p = 1; p <= 5; ++p)
                    visti.insert(a.getEstratto(j, w, p));
            }
        ASSERT_EQ(r.righe.size(), esaminate.size()) << w;
        EXPECT_EQ(r.distinti, int(visti.size()));
        int convergenti = 0;
        for (std::size_t i = 0; i < esaminate.size(); ++i) {
            const Riga &x = r.righe[i];
            const int j = esaminate[i];
            ASSERT_EQ(x.estrazione, j);
            std::array<std::set<int>, 4> nuoviClasse;
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(j, w, p);
                bool numeroPrima = false;
                std::array<bool, 4> valorePrima{};
                for (std::size_t q = 0; q < i; ++q)
                    for (int pp = 1; pp <= 5; ++pp) {
                        const int m = a.getEstratto(esaminate[q], w, pp);
                        numeroPrima = numeroPrima || m == n;
                        for (int c = 0; c < 4; ++c)
                            valorePrima[std::size_t(c)] = valorePrima[std::size_t(c)] || classeRif(c, m) == classeRif(c, n);
                    }
                ASSERT_EQ(x.numeri[std::size_t(p - 1)], numeroPrima ? -1 : n) << w << " " << j << " " << p;
                for (int c = 0; c < 4; ++c) {
                    ASSERT_EQ(x.classi[std::size_t(c)][std::size_t(p - 1)], valorePrima[std::size_t(c)] ? -1 : classeRif(c, n))
                        << w << " " << j << " " << p << " " << c;
                    if (!valorePrima[std::size_t(c)])
                        nuoviClasse[std::size_t(c)].insert(classeRif(c, n));
                }
            }
            for (int c1 = 0; c1 < 4; ++c1)
                for (int c2 = 0; c2 < 4; ++c2) {
                    if (c1 == c2)
                        continue;
                    std::vector<int> attese;
                    const std::set<int> &u = nuoviClasse[std::size_t(c2)];
                    for (int n = 1; n <= 90; ++n)
                        if (nuoviClasse[std::size_t(c1)].count(classeRif(c1, n)) && u.size() == 1
                            && *u.begin() == classeRif(c2, n))
                            attese.push_back(n);
                    convergenti += int(attese.size());
                    ASSERT_EQ(Convergenze(x, c1, c2), attese) << w << " " << j << " " << c1 << " " << c2;
                }
        }
        // The rows hold convergences somewhere, so the comparison was not of empty lists.
        if (esaminate.size() > 5) {
            EXPECT_GT(convergenti, 0) << w;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lotto, TabelloneReale,
                         ::testing::Values(Caso{"Tutto"}, Caso{"Filtrato", 2000, 7000, 3}, Caso{"Breve", 7300, 7310}),
                         [](const auto &i) { return std::string(i.param.nome); });

class TabelloneLotto : public ArchiviReali::ProvaLotto
{
};

TEST_F(TabelloneLotto, IlPrimoRigoMostraTuttoEIlCamminoSiFermaAiNovanta)
{
    const Risultato r = Calcola(*a, 1);
    ASSERT_FALSE(r.righe.empty());
    const Riga &zero = r.righe.front();
    EXPECT_EQ(zero.estrazione, a->finric);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(zero.numeri[std::size_t(p)], a->getEstratto(a->finric, 1, p + 1));
        for (int c = 0; c < kClassi; ++c)
            EXPECT_EQ(zero.classi[std::size_t(c)][std::size_t(p)], valore(c, a->getEstratto(a->finric, 1, p + 1)));
    }
    // The walk ends on the draw completing the 90: its row holds a new number, and far more
    // draws remained in the range.
    EXPECT_EQ(r.distinti, 90);
    const Riga &ultima = r.righe.back();
    EXPECT_TRUE(std::any_of(ultima.numeri.begin(), ultima.numeri.end(), [](int n) { return n > 0; }));
    EXPECT_GT(ultima.estrazione, a->iniric + 1000);
    // The Nazionale before its first draw: no row.
    a->finric = 10;
    EXPECT_TRUE(Calcola(*a, 11).righe.empty());
}

TEST(ConvergenzeTabellone, CasiDellaRiga)
{
    auto riga = [](std::array<int, 5> c1, std::array<int, 5> c2, int k1, int k2) {
        Riga r;
        for (auto &c : r.classi)
            c.fill(-1);
        for (int p = 0; p < 5; ++p) {
            r.classi[std::size_t(k1)][std::size_t(p)] = std::int16_t(c1[std::size_t(p)]);
            r.classi[std::size_t(k2)][std::size_t(p)] = std::int16_t(c2[std::size_t(p)]);
        }
        return r;
    };
    // Decades 0 and 3, the single cadence 7 (met twice): 7 and 37.
    EXPECT_EQ(Convergenze(riga({0, -1, 3, -1, -1}, {7, -1, -1, 7, -1}, 0, 2), 0, 2), (std::vector<int>{7, 37}));
    // Two different new cadences: none.
    EXPECT_TRUE(Convergenze(riga({0, 3, -1, -1, -1}, {3, 7, -1, -1, -1}, 0, 2), 0, 2).empty());
    // No new value of either class: none.
    EXPECT_TRUE(Convergenze(riga({-1, -1, -1, -1, -1}, {7, -1, -1, -1, -1}, 0, 2), 0, 2).empty());
    EXPECT_TRUE(Convergenze(riga({0, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}, 0, 2), 0, 2).empty());
    // Natural decade 0 across cabalistic decade 0: more than five numbers, all returned.
    EXPECT_EQ(Convergenze(riga({0, -1, -1, -1, -1}, {0, -1, -1, -1, -1}, 0, 1), 0, 1),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

} // namespace tabelloneuniversale_test
