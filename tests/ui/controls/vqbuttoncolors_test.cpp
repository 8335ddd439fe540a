// Colours of the owner-drawn button: shades, ramps, gradient bands, derived faces.
#include <controls/vqbuttoncolors.h>

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace VqColors;

namespace vqbuttoncolors_test {

struct Shade
{
    int colour, offset;
    bool pb;
    int expected;
};

TEST(VqColors, ShadeColorClampsEachChannelAndScalesBlueOnAsk)
{
    const Shade cases[] = {
        {rgb(0, 0, 0), -32, false, rgb(0, 0, 0)},
        {rgb(250, 250, 250), 31, false, rgb(255, 255, 255)},
        {rgb(0, 0, 255), -104, true, rgb(0, 0, 117)},
        {rgb(0, 0, 100), 48, true, rgb(48, 48, 125)},
        {rgb(200, 200, 200), 40, false, rgb(240, 240, 240)},
        {rgb(200, 200, 200), -40, false, rgb(160, 160, 160)},
        {rgb(10, 20, 30), -7, true, rgb(3, 13, 29)}, // -210 / 192 truncates to -1
        {White, -32, false, rgb(223, 223, 223)},
    };
    for (const Shade &c : cases)
        EXPECT_EQ(shadeColor(c.colour, c.offset, c.pb), c.expected)
            << std::hex << c.colour << " by " << std::dec << c.offset;
}

TEST(VqColors, SystemColoursComeFromTheApplicationPalette)
{
    const QPalette p = QGuiApplication::palette();
    EXPECT_EQ(translateSysColor(ButtonFace), fromQColor(p.color(QPalette::Button)));
    EXPECT_EQ(translateSysColor(ButtonText), fromQColor(p.color(QPalette::ButtonText)));
    EXPECT_EQ(translateSysColor(rgb(1, 2, 3)), rgb(1, 2, 3));
    EXPECT_GE(translateSysColor(ButtonFace), 0);
}

TEST(VqColors, RampsStepInSinglePrecisionAndTruncate)
{
    const QList<int> ten = makeColorRamp(10, Black, White);
    ASSERT_EQ(ten.size(), 10);
    EXPECT_EQ(ten.first(), Black);
    EXPECT_EQ(ten.last(), rgb(254, 254, 254));
    EXPECT_EQ(makeColorRamp(2, Black, White), (QList<int>{Black, White}));
    EXPECT_EQ(makeColorRamp(3, Black, White),
              (QList<int>{Black, rgb(127, 127, 127), White}));
    // A ramp of one entry is its start colour.
    EXPECT_EQ(makeColorRamp(1, rgb(9, 8, 7), White), QList<int>{rgb(9, 8, 7)});

    const QList<int> grey = makeColorRamp(24, rgb(192, 192, 192), Grey);
    const int head[] = {192, 189, 186, 183, 180, 178};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(red(grey.at(i)), head[i]) << i;
    EXPECT_EQ(red(grey.at(22)), 130);
    EXPECT_EQ(grey.last(), Grey);
}

TEST(VqColors, GradientBandsThickenOnAQuarterOfTheScreen)
{
    const QList<GradientBand> narrow = gradientBands(1, QSize(101, 23), 1024, Black, White);
    ASSERT_EQ(narrow.size(), 101);
    EXPECT_EQ(narrow.at(100).rect, QRect(100, 0, 1, 23));
    EXPECT_EQ(narrow.first().colour, Black);

    const QList<GradientBand> wide = gradientBands(1, QSize(300, 23), 1024, Black, White);
    ASSERT_EQ(wide.size(), 150);
    EXPECT_EQ(wide.last().rect, QRect(298, 0, 2, 23));

    // Reversed and vertical directions: the second colour at the left, the first at the top.
    const QList<GradientBand> back = gradientBands(2, QSize(10, 5), 1024, Black, White);
    EXPECT_EQ(back.first().colour, makeColorRamp(10, Black, White).last());
    const QList<GradientBand> down = gradientBands(3, QSize(10, 5), 1024, Black, White);
    ASSERT_EQ(down.size(), 5);
    EXPECT_EQ(down.at(4).rect, QRect(0, 4, 10, 1));
    EXPECT_TRUE(gradientBands(3, QSize(10, 0), 1024, Black, White).isEmpty());
}

TEST(VqColors, DerivedFacesByStyle)
{
    const int face = rgb(236, 233, 216);
    const DerivedColors plain = deriveColors(0, face, face);
    EXPECT_EQ(plain.face, face);
    EXPECT_EQ(plain.checked, rgb(223, 223, 223));

    const DerivedColors s3 = deriveColors(3, face, face);
    EXPECT_EQ(s3.pressed, rgb(140, 140, 140));
    EXPECT_EQ(s3.checked, rgb(171, 171, 171));

    const DerivedColors s7 = deriveColors(7, face, rgb(0, 0, 100));
    EXPECT_EQ(s7.pressed, rgb(112, 112, 112));
    EXPECT_EQ(s7.face, shadeColor(face, 31));
    EXPECT_EQ(s7.hover, rgb(31, 31, 131));

    const DerivedColors s2 = deriveColors(2, rgb(0, 0, 100), rgb(0, 0, 100));
    EXPECT_EQ(s2.face, rgb(48, 48, 125));
    EXPECT_EQ(s2.pressed, shadeColor(rgb(48, 48, 125), -32, true));
}

TEST(VqColors, Style2FaceRowsDarkenByAbout25)
{
    EXPECT_EQ(style2RowOffset(0, 20), 0);
    EXPECT_EQ(style2RowOffset(10, 20), -12); // -12.5 to even
    EXPECT_EQ(style2RowOffset(19, 20), -24); // -23.75
}

} // namespace vqbuttoncolors_test
