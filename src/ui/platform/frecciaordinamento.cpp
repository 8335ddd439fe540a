#include "frecciaordinamento.h"

#include "flexgrid.h"

#include <common/risorse.h>

#include <QPainter>
#include <QPolygon>

namespace Principale {

QPixmap ImmagineFreccia(bool su)
{
    QPixmap pm = Risorse::immagine(su ? 151 : 152);
    if (!pm.isNull())
        return pm;
    // A small outlined triangle when the resource file has none.
    pm = QPixmap(9, 8);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(QColor(255, 255, 255));
    const QPolygon tri = su ? QPolygon({QPoint(4, 1), QPoint(8, 7), QPoint(0, 7)})
                            : QPolygon({QPoint(0, 1), QPoint(8, 1), QPoint(4, 7)});
    p.drawPolygon(tri);
    return pm;
}

void FrecciaOrdinamento(FlexGrid &grid, int rigaTitoli, int colonna, bool su)
{
    grid.setVisible(false);
    const int oldRow = grid.Row();
    const int oldCol = grid.Col();
    if (grid.setRow(rigaTitoli)) {
        for (int c = 0; c < grid.Cols(); ++c) {
            grid.setCol(c);
            if (!grid.CellPicture().isNull())
                grid.setCellPicture(QPixmap());
        }
        if (grid.setCol(colonna)) {
            grid.setCellPictureAlignment(7);
            grid.setCellPicture(ImmagineFreccia(su));
        }
    }
    grid.setRow(oldRow);
    grid.setCol(oldCol);
    grid.setVisible(true);
}

} // namespace Principale
