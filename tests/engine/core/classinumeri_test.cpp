// Number classes and helpers.
#include <core/classinumeri.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace classinumeri_test {

using namespace Principale;

TEST(ClassiNumeri, Fuori90AndDecina)
{
    EXPECT_EQ(Fuori90(90, 90), 90);
    EXPECT_EQ(Fuori90(0, 90), 0);
    EXPECT_EQ(Fuori90(271, 90), 1);
    EXPECT_EQ(Fuori90(91, 90), 1);
    EXPECT_EQ(Fuori90(-5, 90), -5);
    EXPECT_EQ(Decina(9), 0);
    EXPECT_EQ(Decina(19), 1);
    EXPECT_EQ(Decina(90), 9);
}

TEST(ClassiNumeri, Radicale)
{
    const int cases[][2] = {{9, 0}, {90, 0}, {19, 1}, {100, 1}, {12, 0}, {1, 1}, {10, 1}, {11, 1},
                            {8, 8}, {80, 8}, {88, 8}, {89, 8}, {0, 0}, {45, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(Radicale(c[0]), c[1]) << c[0];
}

TEST(ClassiNumeri, Vertibile)
{
    const struct { int n; bool strict; int v; } cases[] = {
        {19, false, 11}, {19, true, 0}, {11, true, 19}, {40, false, 4}, {40, true, 0},
        {12, false, 21}, {47, true, 74}, {5, false, 50}, {5, true, 0}, {90, false, 9},
        {9, false, 90}, {88, false, 89}, {89, false, 88},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Vertibile(c.n, c.strict), c.v) << c.n << c.strict;
}

TEST(ClassiNumeri, PrimesDistancesWheels)
{
    EXPECT_TRUE(NumeroPrimo(1));
    EXPECT_TRUE(NumeroPrimo(2));
    EXPECT_TRUE(NumeroPrimo(89));
    EXPECT_FALSE(NumeroPrimo(91));
    EXPECT_FALSE(NumeroPrimo(0));
    EXPECT_FALSE(NumeroPrimo(-7));
    EXPECT_EQ(DistanzaCiclometrica(1, 90, 90), 1);
    EXPECT_EQ(DistanzaCiclometrica(10, 55, 90), 45);
    EXPECT_EQ(DistanzaCiclometrica(10, 56, 90), 44);
    EXPECT_EQ(DistanzaCiclometrica(1, 29, 55), 27);
    const int ruote[] = {0, 1, 3, 5, 6, 7, 8, 10, 11, 0};
    for (int p = 0; p <= 9; ++p)
        EXPECT_EQ(RuotaPosizioneSuperEnalotto(p), ruote[p]) << p;
}

TEST(ClassiNumeri, OrdinaNumeriLeavesElementZero)
{
    QList<std::int16_t> a{9, 30, 2, 17};
    OrdinaNumeri(a);
    EXPECT_EQ(a, (QList<std::int16_t>{9, 2, 17, 30}));
}

// The members each group's label lists (the two-digit numbers after its ":") are exactly the
// numbers the class puts in that group; and every number of 1..90 has the groups it should.
TEST(ClassiNumeri, GroupsEqualTheMembersTheirLabelsList)
{
    int etichette = 0;
    for (int c = 0; c < kClassiNumero; ++c) {
        std::array<std::set<int>, 11> elencati;
        for (int g = 1; g <= GruppiClasse(c); ++g) {
            const QString t = EtichettaGruppo(c, g);
            ASSERT_FALSE(t.isEmpty()) << c << " " << g;
            ++etichette;
            for (const QString &n : t.section(QLatin1Char(':'), 1).trimmed().split(QLatin1Char('.')))
                elencati[std::size_t(g)].insert(n.toInt());
        }
        std::array<std::set<int>, 11> calcolati;
        for (int n = 1; n <= 90; ++n) {
            std::array<int, 2> gruppi{};
            const int k = GruppiNumero(c, n, gruppi);
            for (int i = 0; i < k; ++i)
                calcolati[std::size_t(gruppi[std::size_t(i)])].insert(n);
        }
        for (int g = 1; g <= GruppiClasse(c); ++g)
            EXPECT_EQ(calcolati[std::size_t(g)], elencati[std::size_t(g)]) << NomeClasse(c).toStdString() << " " << g;
        EXPECT_TRUE(EtichettaGruppo(c, GruppiClasse(c) + 1).isEmpty());
    }
    EXPECT_EQ(etichette, 64);

    struct Caso
    {
        int classe, n;
        std::vector<int> gruppi;
    };
    const Caso casi[] = {
        {Controfigura, 11, {3}},   {Controfigura, 90, {2}},   {Controfigura, 88, {10}}, {ClasseRadicale, 9, {}},
        {ClasseRadicale, 12, {}},  {ClasseRadicale, 90, {}},  {ClasseRadicale, 19, {1}}, {Cifra, 10, {9, 1}},
        {Cifra, 19, {9, 1}},       {Cifra, 90, {9}},          {Cifra, 11, {1}},         {DecinaCabalistica, 90, {1}},
        {Cadenza, 90, {1}},        {Figura, 90, {9}},         {DecinaNaturale, 10, {1}},
    };
    for (const Caso &x : casi) {
        std::array<int, 2> gruppi{};
        const int k = GruppiNumero(x.classe, x.n, gruppi);
        EXPECT_EQ(std::vector<int>(gruppi.begin(), gruppi.begin() + k), x.gruppi) << x.classe << " " << x.n;
    }
    EXPECT_EQ(EtichettaGruppo(Cifra, 1), QStringLiteral("Cifra 1:    01.11.21.31.41.51.61.71.81.10.12.13.14.15.16.17.18.19"));
    EXPECT_EQ(SiglaGruppo(Cifra, 9), QStringLiteral("CIF 9/0"));
    EXPECT_EQ(SiglaGruppo(Cadenza, 1), QStringLiteral("C 0"));
    EXPECT_EQ(SiglaGruppo(Controfigura, 10), QStringLiteral("CTFIG 10"));
}

} // namespace classinumeri_test
