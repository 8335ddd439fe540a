// The magnifier's screen areas and geometries, the reader's speed scale and test text.
#include <shell/lente.h>
#include <shell/lettore.h>

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace strumenti_test {

TEST(Lente, SourceAreaFollowsThePointerAndStopsAtTheScreenEdges)
{
    const QSize schermo(1920, 1080);
    const QSize lente(320, 180);
    struct Caso { QPoint puntatore; double zoom; QPoint origine; };
    const Caso casi[] = {
        {{960, 540}, 4, {920, 518}},   // centred: 960 - 320/8, 540 - 180/8 = 517.5 -> 518 (even)
        {{960, 540}, 2, {880, 495}},
        {{10, 5}, 4, {0, 0}},          // near the top-left corner: the area starts at 0
        {{1915, 1075}, 4, {1840, 1035}}, // near the bottom-right: the last columns and rows
        {{1915, 1075}, 5, {1856, 1044}},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(Lente::origineSorgente(c.puntatore, lente, c.zoom, schermo), c.origine)
            << c.puntatore.x() << "," << c.puntatore.y() << " x" << c.zoom;
    }
    EXPECT_EQ(Lente::dimensioneSorgente(lente, 4), QSize(80, 45));
    // 180 / 8 = 22.5 -> 22 (halves to even).
    EXPECT_EQ(Lente::dimensioneSorgente(lente, 8), QSize(40, 22));
}

TEST(Lente, UnusableZoomFactorsFallBackToFour)
{
    EXPECT_EQ(Lente::zoomValido(0), 4);
    EXPECT_EQ(Lente::zoomValido(-3), 4);
    EXPECT_EQ(Lente::zoomValido(std::numeric_limits<double>::quiet_NaN()), 4);
    EXPECT_EQ(Lente::zoomValido(2.5), 2.5);
    EXPECT_EQ(Lente::dimensioneSorgente({100, 100}, 0), QSize(25, 25));
    EXPECT_EQ(Lente::testoZoom(4), QStringLiteral("x4"));
    EXPECT_EQ(Lente::testoZoom(2.5), QStringLiteral("x2.5"));
}

TEST(Lente, FirstPlaceAndToolbarSizes)
{
    const QSizeF schermo(28800, 16200); // 1920 x 1080 at 15 twips per pixel
    EXPECT_EQ(Lente::geometriaPredefinita(schermo), QRectF(4800, 6750, 4800, 2700));
    const QRectF attuale(1000, 2000, 3000, 4000);
    EXPECT_EQ(Lente::geometriaScelta(QStringLiteral("z1_4"), attuale, schermo), QRectF(1000, 2000, 7200, 4050));
    EXPECT_EQ(Lente::geometriaScelta(QStringLiteral("z1_8"), attuale, schermo), QRectF(1000, 2000, 3600, 2025));
    EXPECT_EQ(Lente::geometriaScelta(QStringLiteral("bar"), attuale, schermo), QRectF(0, 14175, 28800, 2025));
    EXPECT_EQ(Lente::geometriaScelta(QStringLiteral("2x"), attuale, schermo), attuale);
    EXPECT_EQ(Lente::zoomScelto(QStringLiteral("5x")), 5);
    EXPECT_EQ(Lente::zoomScelto(QStringLiteral("2x")), 2);
    EXPECT_EQ(Lente::zoomScelto(QStringLiteral("6x")), 0);
    EXPECT_EQ(Lente::zoomScelto(QStringLiteral("bar")), 0);
}

TEST(Lettore, SpeedScaleMapsTheNormalSpeedToTheEnginesZero)
{
    EXPECT_EQ(Lettore::scalaMotore(170), 0.0);
    EXPECT_EQ(Lettore::scalaMotore(350), 1.0);
    EXPECT_EQ(Lettore::scalaMotore(50), -1.0);
    EXPECT_EQ(Lettore::scalaMotore(260), 0.5);
    EXPECT_EQ(Lettore::scalaMotore(1000), 1.0);
    EXPECT_EQ(Lettore::scalaMotore(-5), -1.0);
    for (int v : {50, 90, 170, 171, 300, 350})
        EXPECT_EQ(Lettore::daScalaMotore(Lettore::scalaMotore(v)), v);
}

TEST(Lettore, TestTextIsTheWheelAndTheNumbersWithTheirBlanks)
{
    EXPECT_EQ(Lettore::testoProva(QStringLiteral("Bari"), {12, 5, 90, 1, 33}),
              QStringLiteral("Bari  12  5  90  1  33 "));
    EXPECT_EQ(Lettore::testoProva(QStringLiteral("Bari"), {}), QStringLiteral("Bari  0  0  0  0  0 "));
}

} // namespace strumenti_test
