// Number classes and helpers.
#include <core/classinumeri.h>

#include <gtest/gtest.h>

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

} // namespace classinumeri_test
