// Colours of the owner-drawn button: system colours, shades, ramps and the derived faces.
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>

// A button colour is a 32-bit value with red in the low byte, then green, then blue; a negative
// value is a system colour whose low byte names an entry of the interface colours.
namespace VqColors {

inline constexpr int ButtonFace = static_cast<int>(0x8000000FU);
inline constexpr int ButtonText = static_cast<int>(0x80000012U);
inline constexpr int Grey = 0x808080;
inline constexpr int White = 0xFFFFFF;
inline constexpr int Black = 0;

[[nodiscard]] constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
[[nodiscard]] constexpr int red(int c) { return c & 0xFF; }
[[nodiscard]] constexpr int green(int c) { return (c >> 8) & 0xFF; }
[[nodiscard]] constexpr int blue(int c) { return (c >> 16) & 0xFF; }
[[nodiscard]] QColor toQColor(int c);
[[nodiscard]] int fromQColor(const QColor &c);

// A system colour through the application palette (0x0F the button face, 0x12 its text);
// any other value is returned unchanged.
[[nodiscard]] int translateSysColor(int colour);

// Each channel moved by offset and kept within 0..255; with proportionalBlue the blue channel
// moves by offset * blue / 192 instead (truncated toward zero).
[[nodiscard]] int shadeColor(int colour, int offset, bool proportionalBlue = false);

// count colours from first to second, stepping in single precision and truncating; a ramp of
// one entry is the first colour.
[[nodiscard]] QList<int> makeColorRamp(int count, int first, int second);

struct GradientBand
{
    QRect rect;
    int colour = 0;
};

// The bands of a face gradient: mode 1 left to right, 2 right to left, 3 top to bottom,
// 4 bottom to top. screenExtent is the screen's width (modes 1, 2) or height (3, 4); a button
// a quarter of the screen or more along the gradient gets bands of two pixels.
[[nodiscard]] QList<GradientBand> gradientBands(int mode, QSize size, int screenExtent,
                                                int first, int second);

struct DerivedColors
{
    int face = 0;
    int pressed = 0;
    int hover = 0;
    int checked = 0;
};

// The faces of a style from the translated back and hover back colours.
[[nodiscard]] DerivedColors deriveColors(int buttonStyle, int back, int hoverBack);

// Row y of the style-2 face, shaded downwards by about 25 over height h.
[[nodiscard]] int style2RowOffset(int y, int h);

} // namespace VqColors
