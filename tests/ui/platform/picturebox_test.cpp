// The picture canvas and the resize helper.
#include "support/qtprinters.h"

#include <platform/modgdiplusresize.h>
#include <platform/picturebox.h>
#include <platform/twips.h>

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace picturebox_test {

TEST(PictureBoxTest, KeepsDrawingsAndSizesItselfToItsPicture)
{
    PictureBox pb;
    QImage pic(120, 80, QImage::Format_RGB32);
    pic.fill(QColor(0, 128, 0));
    pb.setAutoSize(true);
    pb.setPicture(pic);
    EXPECT_EQ(pb.Image().size(), QSize(120, 80));
    pb.setScaleMode(PictureBox::Pixel);
    pb.Line(0, 0, 119, 0, 0x0000FF);
    EXPECT_EQ(QColor(pb.Image().pixel(60, 0)), QColor(255, 0, 0));
    pb.Print(QStringLiteral("Riga"));
    EXPECT_GT(pb.CurrentY, 0);
    EXPECT_EQ(pb.CurrentX, 0);
    pb.Cls();
    EXPECT_EQ(QColor(pb.Image().pixel(60, 0)), QColor(0, 128, 0)) << "Cls goes back to the picture";
    pb.setPicture(QImage());
    EXPECT_EQ(QColor(pb.Image().pixel(60, 0)), QColor(255, 255, 255)) << "white background";
    pb.setScaleMode(PictureBox::Millimetro);
    EXPECT_NEAR(pb.ScaleWidth(), 120 / pb.pixelPerMm(), 1e-9);
    pb.setScaleMode(PictureBox::Twip);
    EXPECT_NEAR(pb.ScaleWidth(), 120 * Twips::perPixelX(), 1e-9);
}

// A surface drawn for the printer (300 dpi) keeps the screen's millimetres: its size, its
// texts, a picture at its own size and its lines, one screen pixel wide, in every scale.
TEST(PictureBoxTest, ASurfaceForThePrinterKeepsTheScreensMillimetres)
{
    PictureBox schermo, stampa;
    stampa.setPixelPerMm(300 / 25.4);
    for (PictureBox *pb : {&schermo, &stampa}) {
        pb->setScaleMode(PictureBox::Millimetro);
        pb->setDimensioni(int(std::lround(100 * pb->pixelPerMm())), int(std::lround(50 * pb->pixelPerMm())));
        pb->Font().setPointSizeF(20);
    }
    const double k = 300 / 25.4 / schermo.pixelPerMm();
    EXPECT_NEAR(stampa.scalaSchermo(), k, 1e-9);
    EXPECT_EQ(schermo.scalaSchermo(), 1.0);
    EXPECT_NEAR(stampa.ScaleWidth(), 100, 0.1);
    EXPECT_NEAR(stampa.ScaleHeight(), 50, 0.1);
    const QString t = QStringLiteral("Ricevitoria Rossi 12345");
    EXPECT_NEAR(stampa.TextWidth(t), schermo.TextWidth(t), schermo.TextWidth(t) * 0.03);
    EXPECT_NEAR(stampa.TextHeight(t), schermo.TextHeight(t), schermo.TextHeight(t) * 0.05);
    // A picture at its own size covers the millimetres it covers on the screen.
    QImage verde(96, 48, QImage::Format_RGB32);
    verde.fill(QColor(0, 160, 0));
    stampa.PaintPicture(verde, 10, 10);
    const double ppm = stampa.pixelPerMm();
    const double lato = 96 / schermo.pixelPerMm(); // mm on the screen
    EXPECT_EQ(QColor(stampa.Image().pixel(int((10 + lato - 0.3) * ppm), int(12 * ppm))), QColor(0, 160, 0));
    EXPECT_EQ(QColor(stampa.Image().pixel(int((10 + lato + 0.3) * ppm), int(12 * ppm))), QColor(Qt::white));
    // A line one screen pixel wide: about k pixels of the printer's.
    stampa.Line(50, 30, 50, 45, 0x0000FF);
    int rossi = 0;
    for (int x = int(49 * ppm); x < int(51 * ppm); ++x)
        rossi += QColor(stampa.Image().pixel(x, int(40 * ppm))) == QColor(255, 0, 0);
    EXPECT_NEAR(rossi, k, 1.0);
    // The twips follow the surface's resolution: an inch is 300 pixels.
    stampa.setScaleMode(PictureBox::Twip);
    EXPECT_NEAR(stampa.aPixelX(1440), 300, 0.5);
    EXPECT_NEAR(stampa.daPixelY(300), 1440, 1);
}

TEST(ModGdiPlusResizeTest, FitCentresOrStretches)
{
    QImage src(200, 100, QImage::Format_RGB32);
    src.fill(QColor(255, 0, 0));
    const QImage fit = modGDIPlusResize::ridimensionaImmagine(src, 1, 100, 100, 0xFFFFFF, true);
    ASSERT_EQ(fit.size(), QSize(100, 100));
    EXPECT_EQ(QColor(fit.pixel(50, 10)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(fit.pixel(50, 50)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(fit.pixel(50, 26)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(fit.pixel(50, 80)), QColor(255, 255, 255));
    const QImage all = modGDIPlusResize::ridimensionaImmagine(src, 1, 100, 100, 0xFFFFFF, false);
    EXPECT_EQ(QColor(all.pixel(50, 2)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(all.pixel(2, 97)), QColor(255, 0, 0));
    EXPECT_TRUE(modGDIPlusResize::ridimensionaImmagine(QImage(), 1, 10, 10, 0, true).isNull());
    EXPECT_EQ(modGDIPlusResize::avviaGDIPlus(), 1);
}

} // namespace picturebox_test
