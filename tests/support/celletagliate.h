// The cells of a grid whose text is wider than its column, for the window tests that look
// for cut captions and figures.
#pragma once

#include <platform/flexgrid.h>
#include <platform/twips.h>

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

// "row,column: text" for every cut cell of the first `righe` rows (all when negative).
inline QStringList celleTagliate(const FlexGrid &g, int righe = -1)
{
    const QFontMetrics fm(g.font());
    const int fino = righe < 0 ? g.Rows() : std::min(righe, g.Rows());
    QStringList tagliate;
    for (int r = 0; r < fino; ++r)
        for (int c = 0; c < g.Cols(); ++c)
            if (fm.horizontalAdvance(g.TextMatrix(r, c)) > Twips::toPixelsX(g.ColWidth(c)))
                tagliate << QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(g.TextMatrix(r, c));
    return tagliate;
}
