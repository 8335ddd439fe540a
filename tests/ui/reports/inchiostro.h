// The ink of a printed sheet (a picture that carries its resolution): the box, in millimetres
// of the sheet, of the pixels that are not near white within a rectangle of the sheet given
// in millimetres; an empty box when the rectangle is white.
#pragma once

#include <QImage>
#include <QRectF>

#include <algorithm>

inline QRectF inchiostroIn(const QImage &img, const QRectF &mm)
{
    const double ppm = img.dotsPerMeterX() / 1000.0;
    const int xa = std::max(0, int(mm.left() * ppm));
    const int xb = std::min(img.width(), int(mm.right() * ppm));
    const int ya = std::max(0, int(mm.top() * ppm));
    const int yb = std::min(img.height(), int(mm.bottom() * ppm));
    int x0 = img.width(), x1 = -1, y0 = img.height(), y1 = -1;
    for (int y = ya; y < yb; ++y) {
        const auto *riga = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = xa; x < xb; ++x) {
            if (qRed(riga[x]) > 245 && qGreen(riga[x]) > 245 && qBlue(riga[x]) > 245)
                continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0)
        return {};
    return QRectF(x0 / ppm, y0 / ppm, (x1 + 1 - x0) / ppm, (y1 + 1 - y0) / ppm);
}
