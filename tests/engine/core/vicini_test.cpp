// Neighbours on the wheel 1..90.
#include <core/vicini.h>

#include <gtest/gtest.h>

namespace vicini_test {

using namespace Principale;

TEST(Vicini, EveryNumberOfTheWheelAndTheEnds)
{
    for (int n = 1; n <= 90; ++n) {
        // Walk the wheel as a circle of 90 places counted from 0.
        EXPECT_EQ(VicinoSotto(n), (n - 1 + 89) % 90 + 1) << n;
        EXPECT_EQ(VicinoSopra(n), (n - 1 + 1) % 90 + 1) << n;
        EXPECT_EQ(VicinoSopra(VicinoSotto(n)), n) << n;
    }
    const struct { int n, sotto, sopra; } cases[] = {
        {1, 90, 2}, {90, 89, 1}, {45, 44, 46}, {0, -1, 1}, {91, 90, 92},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(VicinoSotto(c.n), c.sotto) << c.n;
        EXPECT_EQ(VicinoSopra(c.n), c.sopra) << c.n;
    }
    static_assert(VicinoSotto(1) == 90 && VicinoSopra(90) == 1);
}

} // namespace vicini_test
