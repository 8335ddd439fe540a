// Where the caption and the picture of the owner-drawn button go.
#include <controls/vqbuttonlayout.h>

#include <gtest/gtest.h>

namespace vqbuttonlayout_test {

// A caption measured at a fixed size, whatever the box.
VqMeasure fixed(int w, int h)
{
    return [w, h](const QString &, QSize) { return QSize(w, h); };
}

VqLayoutInput button(int w, int h)
{
    VqLayoutInput in;
    in.size = QSize(w, h);
    in.insetRight = w;
    in.caption = QStringLiteral("Ok");
    return in;
}

TEST(VqLayout, PictureBesideTheCaption)
{
    VqLayoutInput in = button(100, 30);
    in.picture = QSize(16, 16);
    in.pictureAlign = 1;
    VqLayout out = vqCalculateLayout(in, fixed(40, 13));
    EXPECT_EQ(out.caption.left, 40);
    EXPECT_EQ(out.picture.left, 20);
    EXPECT_EQ(out.picture, (VqBox{20, 7, 36, 23}));
    EXPECT_EQ(out.caption.top, 8);

    in.captionAlign = 0;
    in.pictureAlign = 0;
    in.picturePixels = 24;
    in.picture = QSize(24, 24);
    out = vqCalculateLayout(in, fixed(40, 13));
    EXPECT_EQ(out.caption.left, 32);
    EXPECT_EQ(out.picture.left, 4);

    // Right of the caption, caption centred first.
    in.captionAlign = 2;
    in.pictureAlign = 3;
    in.picturePixels = 16;
    out = vqCalculateLayout(in, fixed(40, 13));
    EXPECT_EQ(out.caption.left, 20);
    EXPECT_EQ(out.picture.left, 64);
}

TEST(VqLayout, PictureAboveTheCaptionIsCentredWithIt)
{
    VqLayoutInput in = button(80, 60);
    in.picture = QSize(32, 32);
    in.picturePixels = 32;
    in.pictureAlign = 4;
    QSize box;
    const VqLayout out = vqCalculateLayout(in, [&box](const QString &, QSize b) {
        box = b;
        return QSize(20, 13);
    });
    EXPECT_EQ(box, QSize(80 - 8, 60 - 8 - 32));
    EXPECT_EQ(out.picture, (VqBox{24, 7, 56, 39}));
    EXPECT_EQ(out.caption.top, 7 + 32 + 2);
    EXPECT_EQ(out.caption.left, 30);
}

TEST(VqLayout, StretchedAndFittedPictures)
{
    VqLayoutInput in = button(60, 40);
    in.picture = QSize(100, 50);
    in.picturePixels = 48;
    VqLayout out = vqCalculateLayout(in, fixed(20, 13));
    EXPECT_EQ(out.picture.width(), 48);
    EXPECT_EQ(out.picture.height(), 24);
    EXPECT_EQ(out.picture, (VqBox{6, 8, 54, 32}));
    EXPECT_TRUE(out.pictureResized);

    in.picturePixels = 40;
    out = vqCalculateLayout(in, fixed(20, 13));
    EXPECT_EQ(out.picture, (VqBox{3, 3, 57, 37}));
    EXPECT_EQ(out.caption.left, 20); // as if there were no picture
    in.shape = 6;
    EXPECT_EQ(vqCalculateLayout(in, fixed(20, 13)).picture, (VqBox{1, 1, 59, 39}));
}

TEST(VqLayout, CaptionLimitsAndEmptyCaption)
{
    VqLayoutInput in = button(75, 23);
    VqLayout out = vqCalculateLayout(in, fixed(200, 50));
    EXPECT_EQ(out.caption.right, 75 - 4);
    EXPECT_EQ(out.caption.bottom, 23 - 5);
    EXPECT_EQ(out.caption.top, 4);
    EXPECT_EQ(out.caption.left, 4);

    in.caption.clear();
    out = vqCalculateLayout(in, fixed(200, 50));
    EXPECT_EQ(out.caption.left, 4);
    EXPECT_EQ(out.caption.right, 0);

    // Embossed and engraved captions take two pixels more each way.
    in.caption = QStringLiteral("Ok");
    in.size = QSize(75, 40);
    in.captionStyle = 1;
    out = vqCalculateLayout(in, fixed(20, 13));
    EXPECT_EQ(out.caption.width(), 22);
    EXPECT_EQ(out.caption.height(), 15);
}

TEST(VqLayout, FaceBandOfSlantedShapes)
{
    VqLayoutInput in = button(50, 20);
    in.shape = 3;
    in.insetLeft = 21;
    in.insetRight = 29;
    // L = 21 - 7 + 3 = 17, R = 29 + 7 = 36, A = 19: the caption is centred in the band.
    const VqLayout out = vqCalculateLayout(in, fixed(9, 13));
    EXPECT_EQ(out.caption.left, 17 + (19 - 9) / 2);
}

TEST(VqLayout, CaptionDoubleBarIsALineBreakAndScaleToFit)
{
    EXPECT_EQ(vqCaptionText(QStringLiteral("Tabella||Risultati")),
              QStringLiteral("Tabella\nRisultati"));
    EXPECT_EQ(vqScaleToFit(QSize(100, 50), 60, 60), QSize(60, 30));
    EXPECT_EQ(vqScaleToFit(QSize(10, 10), 40, 20), QSize(20, 20));
}

} // namespace vqbuttonlayout_test
