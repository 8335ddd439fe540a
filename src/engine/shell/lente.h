// The arithmetic of the screen magnifier: which screen area the lens shows around the
// pointer, the window's first place and the sizes offered by its toolbar. Pixels for the
// screen areas, twips (1/1440 inch) for the window's geometry as the settings store it.
#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

namespace Lente {

// The zoom factor stored in the settings; 0, negative or unreadable values give 4.
[[nodiscard]] double zoomValido(double zoom);

// Source size: the lens size divided by the zoom, rounded to whole pixels (halves to even),
// at least 1 pixel.
[[nodiscard]] QSize dimensioneSorgente(QSize lente, double zoom);

// Top-left corner of the screen area shown: the pointer at the centre of the lens, the area
// kept inside the screen (it stops at the edges, where the pointer leaves the centre).
[[nodiscard]] QPoint origineSorgente(QPoint puntatore, QSize lente, double zoom, QSize schermo);

// The text printed on the lens: "x" and the zoom factor ("x4").
[[nodiscard]] QString testoZoom(double zoom);

// The window's place and size when the settings hold none, for a screen of the given size
// in twips: one sixth of the screen wide and high, one sixth of the screen width from the
// left, centred vertically.
[[nodiscard]] QRectF geometriaPredefinita(QSizeF schermoTwips);

// The geometry after a size choice of the toolbar ("z1_4", "z1_6", "z1_8": a quarter, a sixth,
// an eighth of the screen, position unchanged; "bar": the whole width, an eighth of the
// height, at the bottom). Any other key leaves the geometry as it is.
[[nodiscard]] QRectF geometriaScelta(const QString &chiave, QRectF attuale, QSizeF schermoTwips);

// The zoom factor of a zoom choice ("2x" .. "5x"); 0 for any other key.
[[nodiscard]] double zoomScelto(const QString &chiave);

} // namespace Lente
