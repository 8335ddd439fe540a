// The program's colours are stored as Windows colour values (0x00BBGGRR); this turns one
// into a QColor for drawing.
#pragma once

#include <platform/vbnumerics.h>

#include <QColor>

#include <cstdint>

[[nodiscard]] inline QColor ColoreVb(std::uint32_t c)
{
    return QColor(Vb::redOf(c), Vb::greenOf(c), Vb::blueOf(c));
}
