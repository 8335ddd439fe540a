// The strip's column arithmetic.
#include <shell/striscia.h>

#include <gtest/gtest.h>

namespace striscia_test {

TEST(Striscia, FirstCallOfARunColoursUpToTheRoundedEnd)
{
    Striscia::Stato s;
    s.impostaDimensioni(400, 17);
    s.inizia();
    // 400 x 49/99 = 197.98 -> 198: columns 0..198.
    auto c = s.avanza(1, 100, 50);
    EXPECT_EQ(c.prima, 0);
    EXPECT_EQ(c.ultima, 198);
    // The end: columns 199..400, the last one beyond the edge is cut.
    c = s.avanza(1, 100, 100);
    EXPECT_EQ(c.prima, 199);
    EXPECT_EQ(c.ultima, 399);
    EXPECT_EQ(s.prossimaColonna(), 401);
    // Nothing more in this run.
    EXPECT_TRUE(s.avanza(1, 100, 100).vuota());
}

TEST(Striscia, EmptyRangeAndBackwardValuesDrawNothing)
{
    Striscia::Stato s;
    s.impostaDimensioni(400, 17);
    s.inizia();
    EXPECT_TRUE(s.avanza(1, 1, 1).vuota());
    EXPECT_DOUBLE_EQ(s.ultimaFrazione(), 0.0);
    (void)s.avanza(0, 10, 5);
    const int prossima = s.prossimaColonna();
    EXPECT_TRUE(s.avanza(0, 10, 2).vuota());
    EXPECT_EQ(s.prossimaColonna(), prossima);
}

TEST(Striscia, ANewRunStartsAtZeroAndKeepsTheLastFractionForTheMessageBar)
{
    Striscia::Stato s;
    s.impostaDimensioni(200, 17);
    s.inizia();
    (void)s.avanza(0, 100, 50);
    auto barra = s.barraPrecedente();
    EXPECT_EQ(barra.prima, 0);
    EXPECT_EQ(barra.ultima, 100);
    s.inizia();
    EXPECT_EQ(s.prossimaColonna(), 0);
    EXPECT_DOUBLE_EQ(s.ultimaFrazione(), 0.5);
    EXPECT_EQ(s.avanza(0, 100, 10).prima, 0);
}

} // namespace striscia_test
