// Outlines of the owner-drawn button: regions, insets, slanted widths, custom outlines.
#include <controls/vqbuttonshape.h>

#include <QImage>

#include <gtest/gtest.h>

namespace vqbuttonshape_test {

struct Insets
{
    int shape, left, right;
};

TEST(VqShape, SlantedShapesInsetTheirStraightFace)
{
    const Insets cases[] = {{1, 21, 50}, {2, 0, 29}, {3, 21, 29}};
    for (const Insets &c : cases) {
        const VqShape s = vqBuildButtonRegion(c.shape, 0, true, QSize(50, 20), QImage());
        EXPECT_EQ(s.insetLeft, c.left) << c.shape;
        EXPECT_EQ(s.insetRight, c.right) << c.shape;
        EXPECT_EQ(s.size, QSize(50, 20));
    }
    const VqShape s = vqBuildButtonRegion(1, 0, true, QSize(20, 20), QImage());
    EXPECT_EQ(s.size.width(), 30);
    EXPECT_EQ(vqSlantedWidth(20, 20), 30);
    // The left side of shape 1 is slanted: the top-left pixel is in, the bottom-left is not.
    EXPECT_TRUE(s.region.contains(QPoint(0, 0)));
    EXPECT_FALSE(s.region.contains(QPoint(5, 19)));
    EXPECT_TRUE(s.region.contains(QPoint(29, 19)));
}

struct Corner
{
    int style;
    bool enabled;
    bool topLeft, bottomLeft, topRight, bottomRight;
};

TEST(VqShape, RectangleCornerCutsByStyle)
{
    const Corner cases[] = {
        {0, true, true, true, true, true},
        {1, true, false, false, false, false},
        {3, true, true, false, false, true},
        {3, false, true, true, true, true},
        {2, true, false, false, false, false},
        {7, true, false, false, false, false},
    };
    for (const Corner &c : cases) {
        const VqShape s = vqBuildButtonRegion(0, c.style, c.enabled, QSize(75, 23), QImage());
        EXPECT_EQ(s.region.contains(QPoint(0, 0)), c.topLeft) << c.style;
        EXPECT_EQ(s.region.contains(QPoint(0, 22)), c.bottomLeft) << c.style;
        EXPECT_EQ(s.region.contains(QPoint(74, 0)), c.topRight) << c.style;
        EXPECT_EQ(s.region.contains(QPoint(74, 22)), c.bottomRight) << c.style;
        EXPECT_TRUE(s.region.contains(QPoint(3, 3)));
    }
    // The bottom triangles have longer legs than the top ones.
    const VqShape s2 = vqBuildButtonRegion(0, 2, true, QSize(75, 23), QImage());
    EXPECT_FALSE(s2.region.contains(QPoint(1, 22)));
    EXPECT_TRUE(s2.region.contains(QPoint(3, 21)));
    EXPECT_TRUE(s2.region.contains(QPoint(2, 1)));
    // Shape 3 never gets corner cuts.
    const VqShape s3 = vqBuildButtonRegion(3, 1, true, QSize(75, 23), QImage());
    EXPECT_TRUE(s3.region.contains(QPoint(0, 0)));
}

TEST(VqShape, EllipsesHaveInsetRings)
{
    const VqShape e = vqBuildButtonRegion(4, 0, true, QSize(60, 30), QImage());
    EXPECT_FALSE(e.region.contains(QPoint(0, 0)));
    EXPECT_TRUE(e.region.contains(QPoint(30, 0)));
    EXPECT_FALSE(e.inset1.contains(QPoint(30, 0)));
    EXPECT_TRUE(e.inset1.contains(QPoint(30, 1)));
    EXPECT_FALSE(e.inset2.contains(QPoint(30, 1)));
    EXPECT_TRUE(e.inset2.contains(QPoint(30, 2)));
    EXPECT_TRUE(vqBuildButtonRegion(5, 0, true, QSize(4, 4), QImage()).inset2.isEmpty());
}

TEST(VqShape, CustomShapeFitsThePictureAndCutsItsKeyColour)
{
    QImage pic(100, 50, QImage::Format_RGB32);
    pic.fill(qRgb(255, 0, 255));
    for (int y = 10; y < 40; ++y)
        for (int x = 20; x < 80; ++x)
            pic.setPixel(x, y, qRgb(0, 0, 200));
    const VqShape s = vqBuildButtonRegion(7, 0, true, QSize(60, 60), pic);
    EXPECT_EQ(s.size, QSize(60, 30));
    EXPECT_EQ(s.shapeBitmap.size(), QSize(60, 30));
    EXPECT_FALSE(s.region.contains(QPoint(2, 2)));
    EXPECT_TRUE(s.region.contains(QPoint(30, 15)));
    EXPECT_TRUE(s.inset2.contains(QPoint(30, 15)));
    EXPECT_FALSE(vqBuildButtonRegion(7, 0, true, QSize(60, 60), QImage()).valid);
}

TEST(VqShape, KeyColourCoversThreeEachWay)
{
    const QRgb key = qRgb(250, 250, 250);
    EXPECT_TRUE(vqNearKey(qRgb(247, 253, 250), key));
    EXPECT_FALSE(vqNearKey(qRgb(246, 250, 250), key));
    EXPECT_FALSE(vqNearKey(qRgb(250, 250, 254), key));

    // Near-key pixels become the key itself; the column past the edge is white, which is
    // transparent only for a key of 252 or more.
    QImage img(4, 1, QImage::Format_RGB32);
    img.fill(key);
    img.setPixel(1, 0, qRgb(248, 252, 250));
    img.setPixel(3, 0, qRgb(0, 0, 0));
    QRegion r(0, 0, 4, 1), i1 = r, i2 = r;
    vqCutTransparent(img, &r, &i1, &i2);
    EXPECT_EQ(img.pixel(1, 0), key);
    EXPECT_EQ(r, QRegion(3, 0, 1, 1));
}

} // namespace vqbuttonshape_test
