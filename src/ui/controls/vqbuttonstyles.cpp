// The eight looks of the owner-drawn button: colours and lines chosen per style and state.
#include "vqbuttonstyles.h"

#include <algorithm>

using namespace VqColors;

namespace {

constexpr int None = -1;
constexpr int Dark = rgb(102, 102, 102);   // grey shaded by -26
constexpr int Etched = rgb(112, 112, 112); // grey shaded by -16

void setPair(std::array<int, 13> &b, int first, int colour)
{
    b[first] = colour;
    b[first + 1] = colour;
}

int standardFace(const VqPaintState &s)
{
    return s.mode != 0 && s.value ? s.colors.checked : s.colors.face;
}

int standardText(const VqPaintState &s)
{
    return !s.enabled && s.mode > 0 ? Grey : None;
}

void standardCaption(const VqPaintState &s, VqStyleChoice &c)
{
    c.captionDown = s.value;
    c.captionSecondary = s.mode > 0;
}

// Shape 6 while hovered or pressed and the custom shapes get the outline frame.
void standardTail(const VqPaintState &s, VqStyleChoice &c)
{
    if ((s.shape == 6 && (s.hovering || s.pressed())) || s.shape == 7 || s.shape == 8) {
        c.bevel[12] = Black;
        c.frame = true;
    }
}

int shadeFocusColor(const VqPaintState &s, const VqStyleChoice &c)
{
    if (s.heldSet())
        return Black;
    if (s.shape >= 1 && s.shape <= 3)
        return shadeColor(c.face, -48);
    return c.text;
}

bool flatShape(const VqPaintState &s)
{
    return s.shape <= 3;
}

void style0(const VqPaintState &s, VqStyleChoice &c)
{
    const int light = rgb(233, 233, 233);
    int c1 = s.pressed() ? c.face : light;
    if (s.heldSet()) {
        c.drawState = 3;
        c1 = light;
    }
    auto &b = c.bevel;
    const int ds = c.drawState;
    setPair(b, 1, ds == 1 ? c1 : None);
    setPair(b, 3, ds == 1 ? Grey : None);
    setPair(b, 5, ds == 0 ? c1 : ds == 1 ? White : None);
    setPair(b, 7, ds == 0 || ds == 2 ? Grey : ds == 1 ? Black : c1);
    setPair(b, 9, ds == 3 ? Black : s.defaultLook ? Black : White);
    setPair(b, 11, ds == 3 ? White : Black);
    c.focusColor = shadeFocusColor(s, c);
}

void style1(const VqPaintState &s, VqStyleChoice &c)
{
    c.drawState = s.heldSet() ? 2 : std::max(c.drawState, 1);
    const bool sunk = c.drawState == 2;
    for (int e : {1, 2, 5, 6})
        c.bevel[e] = sunk ? Grey : White;
    for (int e : {3, 4, 7, 8})
        c.bevel[e] = sunk ? White : Grey;
    for (int e = 9; e <= 12; ++e)
        c.bevel[e] = Black;
    c.focusColor = shadeFocusColor(s, c);
}

void style2Bevel(const VqPaintState &s, VqStyleChoice &c, int base)
{
    auto sh = [base](int o) { return shadeColor(base, o, true); };
    const int w = s.size.width();
    const int h = s.size.height();
    int outer = rgb(0, 60, 115);
    if (s.enabled) {
        if (s.heldSet())
            c.drawState = s.defaultLook ? 1 : 2;
        if (s.pointerInside && !s.leftDown)
            c.drawState = 3;
        else if (c.drawState == 1 && !s.showFocusRect)
            c.drawState = 0;
        static const std::array<std::array<int, 8>, 4> fixed = {{
            {},
            {rgb(181, 209, 240), rgb(189, 215, 247), rgb(181, 209, 240), rgb(140, 174, 231),
             rgb(140, 174, 231), rgb(191, 223, 255), rgb(140, 174, 231), rgb(107, 130, 239)},
            {},
            {rgb(255, 203, 107), rgb(255, 219, 140), rgb(255, 203, 107), rgb(255, 178, 49),
             rgb(255, 178, 49), rgb(255, 233, 166), rgb(255, 178, 49), rgb(231, 150, 0)},
        }};
        const std::array<int, 8> rest = {sh(-10), sh(10), sh(-24), sh(-32),
                                         sh(-5), sh(16), sh(-36), sh(-48)};
        const std::array<int, 8> down = {sh(-22), sh(-24), base, sh(10),
                                         sh(-32), sh(-32), sh(5), sh(16)};
        const int ds = c.drawState;
        const auto &row = ds == 0 ? rest : ds == 2 ? down : fixed[ds];
        for (int e = 1; e <= 8; ++e)
            c.bevel[e] = row[e - 1];
    } else {
        for (int e = 1; e <= 8; ++e)
            c.bevel[e] = None;
        outer = sh(-84);
    }
    for (int e = 9; e <= 12; ++e)
        c.bevel[e] = outer;
    if (s.insetLeft == 0)
        c.pixels << qMakePair(QPoint(1, h - 2), outer) << qMakePair(QPoint(1, 1), outer);
    if (s.insetRight == w)
        c.pixels << qMakePair(QPoint(w - 2, h - 2), outer) << qMakePair(QPoint(w - 2, 1), outer);
}

void style2(const VqPaintState &s, VqStyleChoice &c)
{
    int base = c.face;
    if (s.mode == 0) {
        base = s.colors.face;
        if (s.pressed() && s.gradientMode == 0)
            c.face = s.colors.pressed;
        else
            c.face = s.enabled ? base : shadeColor(base, -24, true);
    }
    c.text = s.enabled ? None : shadeColor(c.face, -104, true);
    c.gradient = s.gradientMode != 0 ? shadeColor(s.gradientColor, 48, true) : c.face;
    c.captionDown = s.value;
    c.captionSecondary = true;
    c.focus = false;
    if (!flatShape(s)) {
        if (s.defaultLook && !s.hovering) {
            c.bevel[12] = rgb(107, 130, 239);
            c.frame = true;
        } else if (s.hovering) {
            c.bevel[12] = rgb(231, 150, 0);
            c.frame = true;
        }
        return;
    }
    c.drawBevel = true;
    style2Bevel(s, c, base);
}

void style3(const VqPaintState &s, VqStyleChoice &c)
{
    if (s.mode == 0 && s.pressed())
        c.face = s.colors.pressed;
    c.text = s.enabled ? Grey : Etched;
    c.captionDown = false;
    c.captionSecondary = true;
    int light = White;
    auto &b = c.bevel;
    if (s.enabled || s.mode > 0) {
        for (int e = 1; e <= 4; ++e)
            b[e] = None;
        if (s.mode > 0)
            c.drawState = s.value || s.heldDown ? 2 : 3;
        c.drawState = std::max(c.drawState, 1);
        setPair(b, 5, c.drawState == 2 ? c.face : White);
        setPair(b, 7, Dark);
    } else {
        for (int e = 1; e <= 8; ++e)
            b[e] = c.face;
        light = Dark;
    }
    setPair(b, 9, Dark);
    setPair(b, 11, light);
    c.focusColor = rgb(153, 153, 204);
    c.focusSolid = true;
    c.focusAroundContent = true;
}

void raisedThin(const VqPaintState &s, VqStyleChoice &c)
{
    c.drawState = s.heldSet() ? 2 : std::max(c.drawState, 1);
    for (int e = 1; e <= 8; ++e)
        c.bevel[e] = None;
    const bool sunk = c.drawState == 2;
    setPair(c.bevel, 9, sunk ? Grey : White);
    setPair(c.bevel, 11, sunk ? White : Grey);
}

void style4(const VqPaintState &s, VqStyleChoice &c)
{
    raisedThin(s, c);
    c.focusColor = shadeFocusColor(s, c);
}

void style5(const VqPaintState &s, VqStyleChoice &c)
{
    const bool edgeShaded = s.shape > 0 && !(s.mode != 0 && s.value);
    c.focusColor = edgeShaded ? shadeColor(s.containerColor, -32) : Black;
    if (s.pointerInside || s.value) {
        raisedThin(s, c);
    } else {
        for (int e = 1; e <= 12; ++e)
            c.bevel[e] = None;
    }
}

void style6(const VqPaintState &s, VqStyleChoice &c)
{
    const int light = shadeColor(rgb(223, 223, 223), 8);
    const bool down = s.heldSet() || s.pressed();
    for (int e = 1; e <= 4; ++e)
        c.bevel[e] = None;
    for (int e : {5, 6, 9, 10})
        c.bevel[e] = down ? Grey : light;
    for (int e : {7, 8, 11, 12})
        c.bevel[e] = down ? light : Grey;
    c.focusColor = shadeFocusColor(s, c);
}

void style7Bevel(const VqPaintState &s, VqStyleChoice &c)
{
    if (s.heldSet())
        c.drawState = s.value ? 2 : 0;
    int c1 = White, f = c.face;
    int cl = shadeColor(c.face, 31, true), cd = shadeColor(c.face, -64, true);
    if (c.drawState == 2) {
        const int base = s.gradientMode != 0 ? s.colors.face : Grey;
        f = base;
        c1 = shadeColor(base, -32);
        cl = shadeColor(base, -64);
        cd = shadeColor(base, -16);
    }
    auto &b = c.bevel;
    setPair(b, 1, c1);
    setPair(b, 3, f);
    setPair(b, 5, cl);
    setPair(b, 7, cd);
    for (int e = 9; e <= 12; ++e)
        b[e] = Black;
    const int w = s.size.width();
    const int h = s.size.height();
    if (s.insetLeft == 0) {
        c.pixels << qMakePair(QPoint(3, 3), c1) << qMakePair(QPoint(1, h - 3), f)
                 << qMakePair(QPoint(2, 2), cl) << qMakePair(QPoint(1, h - 2), Black)
                 << qMakePair(QPoint(1, 1), Black);
    }
    if (s.insetRight == w) {
        c.pixels << qMakePair(QPoint(w - 4, h - 4), f) << qMakePair(QPoint(w - 3, 1), f)
                 << qMakePair(QPoint(w - 3, h - 3), cd) << qMakePair(QPoint(w - 2, h - 2), Black)
                 << qMakePair(QPoint(w - 2, 1), Black);
    }
}

void style7(const VqPaintState &s, VqStyleChoice &c)
{
    if (s.mode == 0 && s.pressed())
        c.face = s.colors.pressed;
    int edge = Black;
    if (s.mode == 0 && s.shape > 0)
        edge = shadeColor(c.face, -64);
    else if (s.mode != 0 && s.value)
        edge = shadeColor(Grey, -32);
    if (!s.value && s.gradientMode != 0) {
        c.gradient = shadeColor(s.gradientColor, 31, true);
        if (s.pressed())
            c.face = s.colors.face;
    } else {
        c.gradient = c.face;
    }
    if ((s.pressed() && s.mode == 0) || s.value)
        c.text = !s.enabled && s.value ? shadeColor(c.face, -32, true) : s.colors.face;
    else if (!s.enabled && s.mode > 0)
        c.text = Grey;
    else
        c.text = s.enabled ? s.foreColor : None;
    if (s.hoverForeColor == s.foreColor || s.value)
        c.hoverForeColor = c.text;
    c.focusColor = edge;
    c.focusSolid = s.value;
    c.focusAroundContent = true;
    if (flatShape(s))
        style7Bevel(s, c);
}

} // namespace

int vqBaseDrawState(const VqPaintState &s)
{
    return s.pressed() ? 2 : s.defaultLook ? 1 : 0;
}

VqStyleChoice vqStyleChoice(const VqPaintState &s)
{
    VqStyleChoice c;
    c.face = standardFace(s);
    c.gradient = s.gradientColor;
    c.text = standardText(s);
    c.drawState = vqBaseDrawState(s);
    c.hoverForeColor = s.hoverForeColor;
    c.focusSolid = s.value;
    c.drawBevel = flatShape(s);
    standardCaption(s, c);
    switch (s.style) {
    case 1: style1(s, c); break;
    case 2: style2(s, c); return c;
    case 3: style3(s, c); break;
    case 4: style4(s, c); break;
    case 5: style5(s, c); break;
    case 6: style6(s, c); break;
    case 7: style7(s, c); break;
    default: style0(s, c); break;
    }
    standardTail(s, c);
    return c;
}

std::array<QPoint, 16> vqBevelPoints(QSize size, int insetLeft, int insetRight)
{
    const int w = size.width();
    const int h = size.height();
    const int l = insetLeft != 0 ? 1 : 0;
    const int r = insetRight < w ? 1 : 0;
    return {{
        {insetLeft - 4 * l + 2, h - 3}, {2 * l + 2, 2}, {insetRight + 3 * r - 3, 2},
        {w - 3 - 3 * r, h - 3}, {insetLeft - 4 * l + 1, h - 3}, {insetLeft - 3 * l + 1, h - 2},
        {l + 1, 1}, {insetRight + 2 * r - 2, 1}, {w - 2 - 2 * r, h - 2},
        {insetLeft - 4 * l, h - 2}, {insetLeft - l, h - 1 + l}, {0, 0},
        {insetRight + r - 1, 0}, {w - 1, h - 1 + r}, {insetLeft - 2 * l - 1, h - 1},
        {w - 1, h - 1},
    }};
}

const std::array<VqBevelSegment, 12> &vqBevelSegments()
{
    static const std::array<VqBevelSegment, 12> segments = {{
        {0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 4, 4},
        {5, 6, 5}, {6, 7, 6}, {7, 8, 7}, {8, 9, 8},
        {10, 11, 9}, {11, 12, 10}, {12, 13, 11}, {13, 14, 12},
    }};
    return segments;
}

VqFocusOutline vqFocusOutline(const VqPaintState &s, const VqLayout &layout, bool hasCaption,
                              const VqStyleChoice &c)
{
    VqFocusOutline f;
    if (!c.focus || !s.defaultLook || s.shape == 7 || s.shape == 8)
        return f;
    bool around = c.focusAroundContent;
    if (s.shape >= 4 && s.shape <= 6) {
        if (s.style == 2)
            return f;
        around = true;
    }
    const int w = s.size.width();
    const int h = s.size.height();
    const int il = s.insetLeft;
    const int ir = s.insetRight;
    f.color = c.focusColor < 0 ? Black : c.focusColor;
    if (s.shape >= 1 && s.shape <= 3) {
        const int l = il != 0 ? 1 : 0;
        const int r = ir < w ? 1 : 0;
        f.kind = VqFocusOutline::Solid;
        f.polyline = QPolygon({{il - 6 * l + 4, h - 5}, {4 * l + 4, 4}, {ir + 4 * r - 5, 4},
                               {w - 5 - 6 * r, h - 5}, {il - 4 * l + 3, h - 5}});
        return f;
    }
    if (around) {
        VqBox b = layout.caption;
        if (!hasCaption) {
            b = layout.picture;
            b.bottom = std::min(b.bottom, h - 4);
            b.right = std::min(b.right, w - 4);
        }
        const int g = il + 4 < b.left && b.right < ir - 4 ? 2 : 1;
        const int d = (s.value || s.pressed()) && s.style != 3 ? 1 : 0;
        const int e = s.shape == 0 ? d : 0;
        b = VqBox{b.left + e - g, b.top + d - g, b.right + 2 * e + g, b.bottom + 2 * d + g};
        if (c.focusSolid) {
            f.kind = VqFocusOutline::Solid;
            f.polyline = QPolygon({{b.left, b.top}, {b.right - 1, b.top},
                                   {b.right - 1, b.bottom - 1}, {b.left, b.bottom - 1},
                                   {b.left, b.top}});
        } else {
            f.kind = VqFocusOutline::Dotted;
            f.rect = b.toRect();
        }
        return f;
    }
    const VqBox b{il + 4, 4, ir - 4, h - 4};
    if (c.focusSolid) {
        f.kind = VqFocusOutline::Solid;
        f.polyline = QPolygon({{b.left, b.bottom}, {b.left, b.top}, {b.right, b.top},
                               {b.right, b.bottom}, {b.left, b.bottom}});
    } else {
        f.kind = VqFocusOutline::Dotted;
        f.rect = b.toRect();
    }
    return f;
}
