// Property rules of the owner-drawn button.
#include <controls/vqbuttonprops.h>

#include <QFont>

#include <gtest/gtest.h>

using namespace VqColors;

namespace vqbuttonprops_test {

TEST(VqProps, PictureSizeCodes)
{
    EXPECT_EQ(vqPicturePixels(0), 16);
    EXPECT_EQ(vqPicturePixels(3), 40);
    EXPECT_EQ(vqPicturePixels(4), 48);
    EXPECT_EQ(vqPictureSizeOf(24), 1);
    EXPECT_EQ(vqPictureSizeOf(0), 0);
    EXPECT_EQ(vqPictureSizeOf(40), 4 - 1);
}

TEST(VqProps, FontStyleBits)
{
    QFont f;
    vqApplyFontStyle(f, 10);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_EQ(vqFontStyleOf(f), 10);
    vqApplyFontStyle(f, 1);
    EXPECT_EQ(vqFontStyleOf(f), 0);
    EXPECT_EQ(vqFontPixelHeight(12, 96), 16);
}

TEST(VqProps, BlackBackColourComesBackAsTheFace)
{
    EXPECT_EQ(vqLoadedBackColor(0), ButtonFace);
    EXPECT_EQ(vqLoadedBackColor(rgb(1, 0, 0)), rgb(1, 0, 0));
}

TEST(VqProps, HoverColoursFollowUntilSetApart)
{
    VqButtonColorSet c;
    const int red = rgb(255, 0, 0), blue = rgb(0, 0, 255), green = rgb(0, 255, 0);
    c.setBack(red);
    EXPECT_EQ(c.hoverBack(), red);
    EXPECT_EQ(c.locks(), 0);
    c.setHoverBack(blue);
    EXPECT_EQ(c.locks(), 1);
    c.setBack(green);
    EXPECT_EQ(c.hoverBack(), blue);
    c.setLocks(0);
    EXPECT_EQ(c.hoverBack(), green);

    c.setFore(red);
    EXPECT_EQ(c.hoverFore(), red);
    c.setHoverFore(blue);
    EXPECT_EQ(c.locks(), 2);
    c.setFore(green);
    EXPECT_EQ(c.hoverFore(), blue);
    c.setHoverBack(red);
    EXPECT_EQ(c.locks(), 3);

    // With a gradient the hover back colour follows the gradient colour.
    VqButtonColorSet g;
    g.setGradientMode(3);
    g.setGradient(blue);
    EXPECT_EQ(g.hoverBack(), blue);
    EXPECT_FALSE(g.setGradientMode(5));
    g.reset();
    EXPECT_EQ(g.back(), ButtonFace);
    EXPECT_EQ(g.hoverBack(), ButtonFace);
    EXPECT_EQ(g.locks(), 0);
}

} // namespace vqbuttonprops_test
