// Sorting the few numbers of a combination.
#include <core/ordinapochi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace ordinapochi_test {

TEST(OrdinaPochi, EveryOrderOfFiveNumbersWithRepeatsAndShortRanges)
{
    // Every arrangement of a multiset with a repeat, each prefix length sorted on its own.
    std::array<int, 5> base{7, 90, 1, 45, 7};
    std::sort(base.begin(), base.end());
    do {
        for (int n = 0; n <= 5; ++n) {
            std::array<int, 5> v = base;
            Principale::OrdinaPochi(v.data(), n);
            std::vector<int> atteso(base.begin(), base.begin() + n);
            std::sort(atteso.begin(), atteso.end());
            EXPECT_TRUE(std::equal(atteso.begin(), atteso.end(), v.begin())) << n;
            EXPECT_TRUE(std::equal(base.begin() + n, base.end(), v.begin() + n)) << "past n untouched";
        }
    } while (std::next_permutation(base.begin(), base.end()));
}

} // namespace ordinapochi_test
