#include "immaginischede.h"

#include <common/iconadisegnata.h>

#include <QPainter>
#include <QPainterPath>

namespace ImmaginiSchede {
namespace {

// Drawn on a 16 x 16 grid.
void disegna(QPainter &p, bool attiva)
{
    const QRectF disco(1.5, 1.5, 13, 13);
    if (!attiva) {
        p.setPen(QPen(QColor(150, 150, 155), 1.6));
        p.setBrush(QColor(235, 235, 238));
        p.drawEllipse(disco);
        return;
    }
    const QColor verde(40, 155, 60);
    p.setPen(QPen(verde.darker(150), 1.0));
    p.setBrush(verde);
    p.drawEllipse(disco);
    QPainterPath spunta;
    spunta.moveTo(4.5, 8.2);
    spunta.lineTo(7, 10.8);
    spunta.lineTo(11.5, 5.2);
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spunta);
}

} // namespace

QIcon immagine(bool attiva)
{
    return IconaDisegnata::crea(16, {16, 20, 24, 32}, [attiva](QPainter &p) { disegna(p, attiva); });
}

} // namespace ImmaginiSchede
