// Combinatorics, pair and triple numberings, probabilities and theoretical delays,
// checked against values recomputed from their formulas.
#include <core/combinatoria.h>

#include <QList>

#include <cmath>

#include <gtest/gtest.h>

namespace combinatoria_test {

using namespace Principale;

TEST(Combinatoria, BinomialCoefficients)
{
    const struct { int n, k; double c; } cases[] = {
        {90, 5, 43949268}, {5, 0, 1}, {3, 5, 0}, {90, 0, 1}, {90, 3, 117480}, {20, 10, 184756},
        {90, 2, 4005}, {5, -1, 1}, {0, 0, 1},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Combinazioni(c.n, c.k), c.c) << c.n << "," << c.k;
    EXPECT_DOUBLE_EQ(CombinazioniAmbetto(1), 0);
    EXPECT_DOUBLE_EQ(CombinazioniAmbetto(2), 4);
    EXPECT_DOUBLE_EQ(CombinazioniAmbetto(5), 40);
}

TEST(Combinatoria, AmbettiCountNeighboursOutsideTheFormation)
{
    EXPECT_EQ(ContaAmbetti({2, 1, 2}, 0), 2); // 90 (of 1) and 3 (of 2)
    EXPECT_EQ(ContaAmbetti({2, 1, 2}, 1), 1); // exact 1, the other is 2 whose free neighbour is 3
    EXPECT_EQ(ContaAmbetti({3, 10, 30, 50}, 0), 2 * 6);
    EXPECT_EQ(ContaAmbetti({0}, 0), 0);
    // Off the wheel: 0 steps down to 90 and 91 up to 1, like the ends they pass.
    EXPECT_EQ(ContaAmbetti({2, 0, 90}, 0), 3);
    EXPECT_EQ(ContaAmbetti({2, 91, 1}, 0), 3);
}

TEST(Combinatoria, PairIndexCoversOneTo4005)
{
    EXPECT_EQ(IndiceAmbo(1, 2), 1);
    EXPECT_EQ(IndiceAmbo(1, 3), 2);
    EXPECT_EQ(IndiceAmbo(3, 2), 3);
    EXPECT_EQ(IndiceAmbo(89, 90), 4005);
    QList<bool> seen(4006, false);
    for (int a = 1; a <= 90; ++a) {
        for (int b = a + 1; b <= 90; ++b) {
            const int i = IndiceAmbo(b, a);
            ASSERT_TRUE(i >= 1 && i <= 4005 && !seen[i]);
            seen[i] = true;
        }
    }
}

TEST(Combinatoria, TripleTableMatchesTheClosedFormInEveryOrder)
{
    CreaIndiceTerni();
    EXPECT_EQ(IndiceTerni(1, 2, 3), 1);
    EXPECT_EQ(IndiceTerni(1, 2, 4), 2);
    EXPECT_EQ(IndiceTerni(1, 2, 90), 88);
    EXPECT_EQ(IndiceTerni(1, 3, 4), 89);
    EXPECT_EQ(IndiceTerni(1, 89, 90), 3916);
    EXPECT_EQ(IndiceTerni(2, 3, 4), 3917);
    EXPECT_EQ(IndiceTerni(90, 89, 88), kTerni);
    EXPECT_EQ(IndiceTerni(5, 5, 4), 0);
    EXPECT_EQ(IndiceTerni(0, 5, 4), 0);
    EXPECT_EQ(IndiceTerni(91, 5, 4), 0);
    for (int a = 1; a <= 90; a += 7) {
        for (int b = 1; b <= 90; b += 5) {
            for (int c = 1; c <= 90; c += 3) {
                ASSERT_EQ(IndiceTerni(a, b, c), IndiceTerniCalcolato(a, b, c)) << a << b << c;
                ASSERT_EQ(IndiceTerni(a, b, c), IndiceTerni(c, a, b));
            }
        }
    }
}

TEST(Combinatoria, SecondTripleNumberingPutsTheLargestFirst)
{
    EXPECT_EQ(IndiceTerno(1, 2, 3), 1);
    EXPECT_EQ(IndiceTerno(1, 2, 4), 2);
    EXPECT_EQ(IndiceTerno(1, 3, 4), 3);
    EXPECT_EQ(IndiceTerno(2, 3, 4), 4);
    EXPECT_EQ(IndiceTerno(QList<std::int16_t>{3, 1, 2, 5}), 5);
    EXPECT_EQ(IndiceTerno(88, 89, 90), kTerni);
    CreaIndiceTerni();
    EXPECT_EQ(IndiceTerni(1, 2, 5), 3);
}

// Probability from the formula, written out independently of the code.
double reference(int n, int k, double trials, int m, int N)
{
    double s = 0;
    for (int d = k; d <= std::min(m, n); ++d)
        s += Combinazioni(n, d) * Combinazioni(N - n, m - d);
    return 1 - std::pow(1 - s / Combinazioni(N, m), trials);
}

TEST(Combinatoria, Probabilities)
{
    EXPECT_NEAR(ProbabilitaSorte(1, 0, 1, 1, 5, 90, false), 1.0 / 90, 1e-15);
    EXPECT_NEAR(ProbabilitaSorte(2, 1, 1, 1, 5, 90, false), 0.10861, 1e-5);
    EXPECT_NEAR(ProbabilitaSorte(3, 2, 10, 5000, 5, 90, false), reference(3, 2, 50000, 5, 90), 1e-12);
    // 1 - (1 - p) keeps about eight significant digits of so small a p
    EXPECT_NEAR(ProbabilitaSorte(6, 6, 1, 1, 6, 90, false), 1 / 622614630.0, 1e-16);
    // exactly k: only the k-hit term
    EXPECT_NEAR(ProbabilitaSorte(3, 2, 1, 1, 5, 90, true),
                Combinazioni(3, 2) * Combinazioni(87, 3) / Combinazioni(90, 5), 1e-15);
    // impossible arguments give 0, never a division by zero
    EXPECT_EQ(ProbabilitaSorte(2, 2, 1, 1, 7, 6, false), 0.0);
    EXPECT_EQ(ProbabilitaSorte(2, 2, 1, 1, 0, 90, false), 0.0);
    EXPECT_EQ(ProbabilitaAmbetto(2, 1, 1, 91), 0.0);
    EXPECT_GT(ProbabilitaAmbetto(2, 1, 1, 5), 0.0);
}

TEST(Combinatoria, NaturalAndTheoreticalDelays)
{
    EXPECT_NEAR(RitardoNaturale(1, 1), 18, 1e-9);
    EXPECT_NEAR(RitardoNaturale(2, 2), 400.5, 1e-9);
    EXPECT_NEAR(RitardoNaturale(3, 3), 11748, 1e-6);
    EXPECT_NEAR(RitardoNaturale(4, 4), 511038, 1e-3);
    EXPECT_NEAR(RitardoNaturale(5, 5), 43949268, 1);
    EXPECT_NEAR(RitardoNaturale(10, 2), 10.74, 0.01);
    EXPECT_EQ(RitardoNaturale(1, 6), 0.0);
    EXPECT_NEAR(MTRS(1000, 1, 1, 1, 5, 90), 70.29, 0.01);
    EXPECT_NEAR(MTRS(10000, 2, 2, 1, 5, 90), 1287.05, 0.01);
    EXPECT_NEAR(MTMR(1000, 1, 1, 1, 5, 90), 149.01, 0.01);
    EXPECT_NEAR(MTMR(10000, 2, 2, 1, 5, 90), 4605.17, 0.01);
    EXPECT_EQ(MTRS(0, 1, 1, 1, 5, 90), 0.0);
    EXPECT_EQ(MTMR(1000, 1, 1, 1, 5, 5), 0.0); // p = 1
}

} // namespace combinatoria_test
