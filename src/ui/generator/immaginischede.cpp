#include "immaginischede.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ImmaginiSchede {
namespace {

// Drawn on a 16 x 16 grid, scaled to lato pixels.
QPixmap disegna(bool attiva, int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 16.0, lato / 16.0);
    const QRectF disco(1.5, 1.5, 13, 13);
    if (!attiva) {
        p.setPen(QPen(QColor(150, 150, 155), 1.6));
        p.setBrush(QColor(235, 235, 238));
        p.drawEllipse(disco);
        return pm;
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
    return pm;
}

} // namespace

QIcon immagine(bool attiva)
{
    QIcon icona;
    for (int lato : {16, 20, 24, 32})
        icona.addPixmap(disegna(attiva, lato));
    return icona;
}

} // namespace ImmaginiSchede
