// Pointer modes, drags, arrows and marks of the draws bar.
#include <shell/logicabarra.h>

#include <platform/vbnumerics.h>

#include <gtest/gtest.h>

namespace logicabarra_test {

using namespace LogicaBarra;

TEST(LogicaBarra, FillColourTellsWhetherSomeDrawsAreOff)
{
    EXPECT_EQ(colori(0).parziale, Vb::RGB(255, 133, 133));
    EXPECT_EQ(colori(0).pieno, Vb::RGB(255, 100, 100));
    Intervallo i{100, 10, 20, 11};
    EXPECT_FALSE(i.parziale());
    i.attive = 10;
    EXPECT_TRUE(i.parziale());
    EXPECT_EQ(testoConteggi(i), QStringLiteral("EA: 10 / 11"));
}

TEST(LogicaBarra, ScaleIsOneWithoutDraws)
{
    EXPECT_DOUBLE_EQ(scala(1000, 0), 1.0);
    EXPECT_DOUBLE_EQ(scala(1000, 200), 5.0);
}

TEST(LogicaBarra, PointerModesTestTheStartEdgeFirst)
{
    const double s = 10; // twips per draw
    EXPECT_EQ(modoSopra(500, s, 50, 50), BordoIniziale); // ini = fin: start wins
    EXPECT_EQ(modoSopra(1005, s, 50, 100), BordoFinale);
    EXPECT_EQ(modoSopra(750, s, 50, 100), Centro);
    EXPECT_EQ(modoSopra(560, s, 50, 100), Nessuno); // 56 draws: outside the middle 60%
}

TEST(LogicaBarra, EdgeDragsStopAtTheOtherEdgeAndOutsideTheArea)
{
    const Intervallo i{100, 40, 60, 21};
    const double s = 10, w = 1000, h = 200;
    auto t = trascina(BordoIniziale, 700, 50, w, h, s, i, {});
    EXPECT_FALSE(t.ferma);
    EXPECT_EQ(t.ini, 60); // past the end: stops at the end
    t = trascina(BordoFinale, 100, 50, w, h, s, i, {});
    EXPECT_EQ(t.fin, 40); // before the start: stops at the start
    t = trascina(BordoFinale, 495, 50, w, h, s, i, {});
    EXPECT_EQ(t.fin, 50); // 49.5 + 1 = 50.5 rounds half to even
    EXPECT_TRUE(trascina(BordoIniziale, 500, 250, w, h, s, i, {}).ferma);
}

TEST(LogicaBarra, MovingTheWholeRangeKeepsItsLengthAgainstTheEnd)
{
    const Intervallo i{100, 40, 60, 21};
    const Presa presa{500, 40, 60};
    auto t = trascina(Centro, 1500, 50, 1000, 200, 10, i, presa); // +100 draws
    EXPECT_EQ(t.ini, 80);
    EXPECT_EQ(t.fin, 100);
    t = trascina(Centro, -1000, 50, 1000, 200, 10, i, presa);
    EXPECT_EQ(t.ini, 1);
    EXPECT_EQ(t.fin, 21);
}

TEST(LogicaBarra, Arrows)
{
    const Intervallo i{100, 1, 95, 95};
    EXPECT_EQ(freccia(0, 1, i).ini, 1);   // start earlier at 1: unchanged
    EXPECT_EQ(freccia(1, 1, i).ini, 2);
    EXPECT_EQ(freccia(3, 10, i).fin, 100); // end later by 10 past N-9: jumps to N
    EXPECT_EQ(freccia(2, 10, i).fin, 85);
    const Intervallo alto{100, 91, 100, 10};
    EXPECT_EQ(freccia(1, 10, alto).ini, 91); // start later by 10 at ini >= N-9: nothing
    // The start may pass the end: the arrows keep only 1..N.
    const Intervallo uguali{100, 50, 50, 1};
    EXPECT_EQ(freccia(1, 1, uguali).ini, 51);
}

TEST(LogicaBarra, SiVinceTuttoCirclesNeedAStep)
{
    EXPECT_TRUE(cerchiSiVinceTutto({25, 1, 25, 25}).isEmpty());
    EXPECT_EQ(cerchiSiVinceTutto({100, 1, 10, 10}), (QList<int>{1, 3, 5, 7, 9}));
}

TEST(LogicaBarra, MarkSlotsLieOverTheRangeBox)
{
    // 15 twips per pixel, 3 twips per draw: draws 1..100 span 0..300 twips = 20 pixels.
    const QList<int> slot = slotSegni({1000, 1, 100, 100}, 3, 15);
    ASSERT_FALSE(slot.isEmpty());
    EXPECT_EQ(slot.first(), 0);
    EXPECT_EQ(slot.last(), 0);
    EXPECT_TRUE(slotSegni({1000, 500, 400, 0}, 3, 15).isEmpty());
}

TEST(LogicaBarra, PresetTableHoldsThirteenDates)
{
    EXPECT_EQ(preset().size(), 13);
    EXPECT_EQ(preset().at(4).data, QDate(1946, 9, 14));
    EXPECT_EQ(preset().last().gioco, 5);
}

} // namespace logicabarra_test
