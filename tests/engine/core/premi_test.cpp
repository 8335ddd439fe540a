// Prize multipliers of the Lotto and the 10eLotto.
#include <core/premi.h>

#include <gtest/gtest.h>

namespace premi_test {

using namespace Principale;

TEST(Premi, LottoPrizeIsTheBaseSpreadOverTheCombinations)
{
    const struct { int kind, n; double prize; } cases[] = {
        {1, 1, 11.232}, {1, 2, 5.616}, {2, 2, 250}, {2, 3, 250.0 / 3}, {2, 10, 250.0 / 45},
        {3, 3, 4500}, {0, 2, 27.5}, {-1, 2, 65}, {5, 10, 6000000.0 / 252}, {4, 4, 120000},
        {3, 2, 0}, {2, 0, 0}, {6, 10, 0}, {-1, 1, 0}, {-2, 5, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(PremioLotto(c.kind, c.n), c.prize) << c.kind << "/" << c.n;
}

TEST(Premi, DieciLottoTables)
{
    const struct { int n, h, variant; double prize; } cases[] = {
        {7, 0, 0, 1}, {7, 0, 1, 0}, {1, 1, 2, 0}, {10, 10, 2, 5000000}, {11, 5, 0, 0},
        {1, 1, 0, 3}, {1, 1, 1, 63}, {10, 1, 1, 10}, {10, 2, 1, 3}, {9, 9, 0, 100000},
        {6, 6, 2, 6000}, {5, 5, 3, 0}, {5, -1, 0, 0}, {0, 0, 0, 0}, {8, 8, 1, 30000},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(PremioDieciLotto(c.n, c.h, c.variant), c.prize) << c.n << "/" << c.h << "/" << c.variant;
}

} // namespace premi_test
