// Colours of the owner-drawn button: system colours, shades, ramps and the derived faces.
#include "vqbuttoncolors.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace VqColors {

QColor toQColor(int c)
{
    return QColor(red(c), green(c), blue(c));
}

int fromQColor(const QColor &c)
{
    return rgb(c.red(), c.green(), c.blue());
}

namespace {

// The palette role that stands for an entry of the interface colours.
QPalette::ColorRole roleOf(int index)
{
    switch (index) {
    case 0x05: return QPalette::Base;           // window background
    case 0x08: return QPalette::Text;           // window text
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x10: return QPalette::Dark;           // button shadow
    case 0x11: return QPalette::PlaceholderText; // grey text
    case 0x12: return QPalette::ButtonText;
    case 0x14: return QPalette::Light;          // button highlight
    case 0x15: return QPalette::Shadow;         // dark shadow
    case 0x16: return QPalette::Midlight;       // light
    case 0x17: return QPalette::ToolTipText;
    case 0x18: return QPalette::ToolTipBase;
    case 0x07: return QPalette::WindowText;     // menu text
    case 0x04: return QPalette::Window;         // menu
    default: return QPalette::Button;           // button face and the rest
    }
}

int clampByte(int v)
{
    return std::clamp(v, 0, 255);
}

} // namespace

int translateSysColor(int colour)
{
    if (colour >= 0)
        return colour;
    return fromQColor(QGuiApplication::palette().color(QPalette::Active, roleOf(colour & 0xFF)));
}

int shadeColor(int colour, int offset, bool proportionalBlue)
{
    const int b = blue(colour);
    const int blueShift = proportionalBlue ? (offset * b) / 192 : offset;
    return rgb(clampByte(red(colour) + offset), clampByte(green(colour) + offset),
               clampByte(b + blueShift));
}

QList<int> makeColorRamp(int count, int first, int second)
{
    QList<int> ramp;
    if (count <= 0)
        return ramp;
    ramp.reserve(count);
    ramp << first;
    const int n = count - 1;
    float channel[3] = {float(red(first)), float(green(first)), float(blue(first))};
    const int target[3] = {red(second), green(second), blue(second)};
    float step[3];
    for (int k = 0; k < 3; ++k)
        step[k] = n > 0 ? float(double(target[k] - channel[k]) / n) : 0.0F;
    for (int i = 1; i <= n; ++i) {
        int bytes[3];
        for (int k = 0; k < 3; ++k) {
            channel[k] = std::clamp(channel[k] + step[k], 0.0F, 255.0F);
            bytes[k] = int(std::floor(channel[k]));
        }
        ramp << rgb(bytes[0], bytes[1], bytes[2]);
    }
    return ramp;
}

QList<GradientBand> gradientBands(int mode, QSize size, int screenExtent, int first,
                                  int second)
{
    QList<GradientBand> bands;
    const bool across = mode == 1 || mode == 2;
    const int extent = across ? size.width() : size.height();
    if (mode < 1 || mode > 4 || extent <= 0)
        return bands;
    const int thick = screenExtent / extent < 4 ? 2 : 1;
    const int count = extent / thick;
    const QList<int> ramp = makeColorRamp(count, first, second);
    const bool reversed = mode == 2 || mode == 4;
    for (int i = 0; i < count; ++i) {
        const QRect r = across ? QRect(i * thick, 0, thick, size.height())
                               : QRect(0, i * thick, size.width(), thick);
        bands << GradientBand{r, ramp.at(reversed ? count - 1 - i : i)};
    }
    return bands;
}

DerivedColors deriveColors(int buttonStyle, int back, int hoverBack)
{
    DerivedColors d{back, back, hoverBack, shadeColor(White, -32)};
    switch (buttonStyle) {
    case 2:
        d.face = shadeColor(back, 48, true);
        d.pressed = shadeColor(d.face, -32, true);
        d.hover = shadeColor(hoverBack, 48, true);
        d.checked = shadeColor(White, -32, true);
        break;
    case 3:
        d.pressed = shadeColor(Grey, 12);
        d.checked = shadeColor(d.pressed, 31);
        break;
    case 7:
        d.face = shadeColor(back, 31);
        d.pressed = shadeColor(Grey, -16);
        d.hover = shadeColor(hoverBack, 31);
        d.checked = shadeColor(Grey, 16, true);
        break;
    default: break;
    }
    return d;
}

int style2RowOffset(int y, int h)
{
    if (h <= 0)
        return 0;
    return int(std::nearbyint(-(25.0 / h) * y));
}

} // namespace VqColors
