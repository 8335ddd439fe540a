#include "modgdiplusresize.h"

#include "colorevb.h"

#include <QPainter>

namespace modGDIPlusResize {

long avviaGDIPlus() { return 1; }
void chiudiGDIPlus(long) {}

QImage ridimensionaImmagine(const QImage &sorgente, int /*tipo*/, long larghezza, long altezza,
                            std::uint32_t sfondo, bool mantieniProporzioni)
{
    if (sorgente.isNull() || larghezza <= 0 || altezza <= 0)
        return QImage();
    QImage out(int(larghezza), int(altezza), QImage::Format_RGB32);
    out.setDotsPerMeterX(sorgente.dotsPerMeterX());
    out.setDotsPerMeterY(sorgente.dotsPerMeterY());
    out.fill(ColoreVb(sfondo));
    QRectF dest(0, 0, larghezza, altezza);
    if (mantieniProporzioni) {
        const double k = std::min(double(larghezza) / sorgente.width(),
                                  double(altezza) / sorgente.height());
        const double w = sorgente.width() * k;
        const double h = sorgente.height() * k;
        dest = QRectF((larghezza - w) / 2.0, (altezza - h) / 2.0, w, h);
    }
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(dest, sorgente);
    return out;
}

} // namespace modGDIPlusResize
