#include "lente.h"

#include <platform/vbnumerics.h>

#include <algorithm>
#include <cmath>

namespace Lente {

double zoomValido(double zoom) { return std::isfinite(zoom) && zoom > 0 ? zoom : 4.0; }

QSize dimensioneSorgente(QSize lente, double zoom)
{
    zoom = zoomValido(zoom);
    return {std::max(1, int(Vb::roundHalfEven(lente.width() / zoom))),
            std::max(1, int(Vb::roundHalfEven(lente.height() / zoom)))};
}

QPoint origineSorgente(QPoint puntatore, QSize lente, double zoom, QSize schermo)
{
    zoom = zoomValido(zoom);
    int x = int(Vb::roundHalfEven(puntatore.x() - lente.width() / (2 * zoom)));
    int y = int(Vb::roundHalfEven(puntatore.y() - lente.height() / (2 * zoom)));
    x = std::max(x, 0);
    y = std::max(y, 0);
    const QSize s = dimensioneSorgente(lente, zoom);
    x = std::min(x, std::max(0, schermo.width() - s.width()));
    y = std::min(y, std::max(0, schermo.height() - s.height()));
    return {x, y};
}

QString testoZoom(double zoom) { return QStringLiteral("x") + Vb::numberText(zoom); }

QRectF geometriaPredefinita(QSizeF schermoTwips)
{
    const double w = schermoTwips.width() / 6;
    const double h = schermoTwips.height() / 6;
    return {schermoTwips.width() / 6, (schermoTwips.height() - h) / 2, w, h};
}

QRectF geometriaScelta(const QString &chiave, QRectF attuale, QSizeF schermoTwips)
{
    int parti = 0;
    if (chiave == QLatin1String("z1_4"))
        parti = 4;
    else if (chiave == QLatin1String("z1_6"))
        parti = 6;
    else if (chiave == QLatin1String("z1_8"))
        parti = 8;
    if (parti) {
        attuale.setSize({schermoTwips.width() / parti, schermoTwips.height() / parti});
        return attuale;
    }
    if (chiave == QLatin1String("bar")) {
        const double h = schermoTwips.height() / 8;
        return {0, schermoTwips.height() - h, schermoTwips.width(), h};
    }
    return attuale;
}

double zoomScelto(const QString &chiave)
{
    if (chiave.size() == 2 && chiave.at(1) == QLatin1Char('x') && chiave.at(0) >= QLatin1Char('2')
        && chiave.at(0) <= QLatin1Char('5'))
        return chiave.at(0).digitValue();
    return 0;
}

} // namespace Lente
