// The eight looks of the owner-drawn button: bevel colours by state, bevel points, focus.
#include <controls/vqbuttonstyles.h>

#include <gtest/gtest.h>

using namespace VqColors;

namespace vqbuttonstyles_test {

constexpr int N = -1;
const int Light = rgb(233, 233, 233);

VqPaintState rectangle(int style)
{
    VqPaintState s;
    s.style = style;
    s.size = QSize(75, 23);
    s.insetRight = 75;
    const int face = rgb(236, 233, 216);
    s.colors = deriveColors(style, face, face);
    s.foreColor = Black;
    s.hoverForeColor = Black;
    return s;
}

std::array<int, 12> bevel(const VqStyleChoice &c)
{
    std::array<int, 12> b{};
    for (int i = 0; i < 12; ++i)
        b[i] = c.bevel[i + 1];
    return b;
}

TEST(VqStyles, Style0BevelByState)
{
    VqPaintState s = rectangle(0);
    s.defaultLook = true;
    EXPECT_EQ(bevel(vqStyleChoice(s)), (std::array<int, 12>{Light, Light, Grey, Grey, White,
              White, Black, Black, Black, Black, Black, Black}));

    s.leftDown = s.pointerInside = true;
    s.defaultLook = false;
    const VqStyleChoice pressed = vqStyleChoice(s);
    EXPECT_EQ(pressed.drawState, 2);
    EXPECT_EQ(bevel(pressed),
              (std::array<int, 12>{N, N, N, N, N, N, Grey, Grey, White, White, Black, Black}));

    s = rectangle(0);
    s.mode = 1;
    s.value = true;
    const VqStyleChoice set = vqStyleChoice(s);
    EXPECT_EQ(set.drawState, 3);
    EXPECT_EQ(set.face, rgb(223, 223, 223));
    EXPECT_EQ(bevel(set),
              (std::array<int, 12>{N, N, N, N, N, N, Light, Light, Black, Black, White, White}));

    s = rectangle(0);
    EXPECT_EQ(bevel(vqStyleChoice(s)), (std::array<int, 12>{N, N, N, N, Light, Light, Grey, Grey,
              White, White, Black, Black}));
}

TEST(VqStyles, Style2HotDefaultAndDisabled)
{
    VqPaintState s = rectangle(2);
    s.pointerInside = true;
    const VqStyleChoice hot = vqStyleChoice(s);
    EXPECT_EQ(hot.drawState, 3);
    EXPECT_EQ(hot.bevel[8], rgb(231, 150, 0));
    EXPECT_EQ(hot.bevel[9], rgb(0, 60, 115));
    EXPECT_FALSE(hot.focus);

    s = rectangle(2);
    s.defaultLook = true;
    EXPECT_EQ(vqStyleChoice(s).bevel[8], rgb(107, 130, 239));
    s.showFocusRect = false;
    EXPECT_EQ(vqStyleChoice(s).bevel[8], shadeColor(s.colors.face, -48, true));

    s = rectangle(2);
    s.enabled = false;
    const VqStyleChoice off = vqStyleChoice(s);
    const int base = s.colors.face;
    for (int e = 1; e <= 8; ++e)
        EXPECT_EQ(off.bevel[e], N) << e;
    EXPECT_EQ(off.bevel[12], shadeColor(base, -84, true));
    EXPECT_EQ(off.text, shadeColor(shadeColor(base, -24, true), -104, true));
    EXPECT_EQ(off.pixels.size(), 4);
}

TEST(VqStyles, Style3DisabledIsEtchedAndStyle5FlatAtRest)
{
    VqPaintState s = rectangle(3);
    s.enabled = false;
    const VqStyleChoice c = vqStyleChoice(s);
    const int dark = rgb(102, 102, 102);
    EXPECT_EQ(bevel(c), (std::array<int, 12>{c.face, c.face, c.face, c.face, c.face, c.face,
              c.face, c.face, dark, dark, dark, dark}));
    EXPECT_EQ(c.text, rgb(112, 112, 112));

    VqPaintState f = rectangle(5);
    const VqStyleChoice rest = vqStyleChoice(f);
    for (int e = 1; e <= 12; ++e)
        EXPECT_EQ(rest.bevel[e], N) << e;
    f.pointerInside = true;
    const VqStyleChoice over = vqStyleChoice(f);
    EXPECT_EQ(over.bevel[9], White);
    EXPECT_EQ(over.bevel[12], Grey);
}

TEST(VqStyles, Style7CornerPixelsOnStraightSidesOnly)
{
    VqPaintState s = rectangle(7);
    EXPECT_EQ(vqStyleChoice(s).pixels.size(), 10);
    s.shape = 1;
    s.insetLeft = 24;
    EXPECT_EQ(vqStyleChoice(s).pixels.size(), 5);
    // The hovered caption of style 7 takes the style's caption colour while painting.
    s = rectangle(7);
    s.mode = 1;
    s.value = true;
    const VqStyleChoice c = vqStyleChoice(s);
    EXPECT_EQ(c.text, s.colors.face);
    EXPECT_EQ(c.hoverForeColor, c.text);
}

TEST(VqStyles, EllipsesAndCustomShapesGetTheirFrame)
{
    VqPaintState s = rectangle(0);
    s.shape = 6;
    EXPECT_FALSE(vqStyleChoice(s).frame);
    s.hovering = true;
    EXPECT_TRUE(vqStyleChoice(s).frame);
    EXPECT_EQ(vqStyleChoice(s).bevel[12], Black);
    s.shape = 7;
    s.hovering = false;
    EXPECT_TRUE(vqStyleChoice(s).frame);
}

TEST(VqStyles, BevelPointsOfARectangle)
{
    const std::array<QPoint, 16> p = vqBevelPoints(QSize(75, 23), 0, 75);
    const std::array<QPoint, 16> expected = {{{2, 20}, {2, 2}, {72, 2}, {72, 20}, {1, 20},
        {1, 21}, {1, 1}, {73, 1}, {73, 21}, {0, 21}, {0, 22}, {0, 0}, {74, 0}, {74, 22},
        {-1, 22}, {74, 22}}};
    EXPECT_EQ(p, expected);
    const std::array<QPoint, 16> slanted = vqBevelPoints(QSize(50, 20), 21, 29);
    EXPECT_EQ(slanted[0], QPoint(19, 17));
    EXPECT_EQ(slanted[2], QPoint(29, 2));
    EXPECT_EQ(vqBevelSegments()[11].entry, 12);
}

TEST(VqStyles, FocusRectangleOfTheDefaultButton)
{
    VqPaintState s = rectangle(0);
    VqLayout layout;
    layout.caption = VqBox{30, 5, 45, 18};
    EXPECT_EQ(vqFocusOutline(s, layout, true, vqStyleChoice(s)).kind, VqFocusOutline::None);
    s.defaultLook = true;
    VqFocusOutline f = vqFocusOutline(s, layout, true, vqStyleChoice(s));
    EXPECT_EQ(f.kind, VqFocusOutline::Dotted);
    EXPECT_EQ(f.rect, QRect(QPoint(4, 4), QPoint(70, 18)));

    s.mode = 1;
    s.value = true;
    f = vqFocusOutline(s, layout, true, vqStyleChoice(s));
    EXPECT_EQ(f.kind, VqFocusOutline::Solid);
    EXPECT_TRUE(f.polyline.contains(QPoint(71, 19)));
    EXPECT_EQ(f.color, Black);

    // Style 3 outlines the caption, two pixels off when it stands clear of the edges.
    VqPaintState e = rectangle(3);
    e.defaultLook = true;
    f = vqFocusOutline(e, layout, true, vqStyleChoice(e));
    EXPECT_EQ(f.kind, VqFocusOutline::Solid);
    EXPECT_EQ(f.polyline.first(), QPoint(28, 3));
    EXPECT_EQ(f.color, rgb(153, 153, 204));
}

} // namespace vqbuttonstyles_test
