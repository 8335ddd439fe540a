// The picture canvas and the resize helper.
#include "support/qtprinters.h"

#include <platform/modgdiplusresize.h>
#include <platform/picturebox.h>
#include <platform/twips.h>

#include <QImage>

#include <gtest/gtest.h>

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
