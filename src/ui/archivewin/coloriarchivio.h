// Colour helpers of the archive windows: grid cell backgrounds and the colour buttons, which
// keep their colour (0x00BBGGRR) in the "colore" property and show it as their background.
#pragma once

#include <platform/flexgrid.h>

#include <QPushButton>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace ColoriArchivio {

// Background of cell (r, c); the grid's current cell moves there.
inline void sfondo(FlexGrid &g, int r, int c, std::uint32_t colore)
{
    g.setRow(r);
    g.setCol(c);
    g.setCellBackColor(colore);
}

// A style sheet painting a widget's background in colore.
[[nodiscard]] inline QString stileColore(std::uint32_t c)
{
    return QStringLiteral("background-color: rgb(%1,%2,%3);").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

[[nodiscard]] inline std::uint32_t coloreDi(const QPushButton *b) { return b->property("colore").toUInt(); }

inline void impostaColore(QPushButton *b, std::uint32_t c)
{
    b->setProperty("colore", c);
    b->setStyleSheet(stileColore(c));
}

} // namespace ColoriArchivio
