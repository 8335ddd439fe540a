#include "disegnomodulo.h"

#include <common/modgdipluslogo.h>
#include <platform/colorevb.h>
#include <platform/gdiplusapi.h>
#include <platform/picturebox.h>
#include <platform/vbnumerics.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace DisegnoModulo {

double mm(int pixel)
{
    return pixel * 25.4 / 96.0;
}

void carattere(PictureBox &c, double punti, bool grassetto)
{
    c.Font().setPointSizeF(punti);
    c.Font().setBold(grassetto);
}

void scrivi(PictureBox &c, double x, double y, const QString &testo)
{
    c.CurrentX = x;
    c.CurrentY = y;
    c.Print(testo);
}

void centrato(PictureBox &c, double y, const QString &testo, double W)
{
    scrivi(c, (W - c.TextWidth(testo)) / 2, y, testo);
}

void centratoEntro(PictureBox &c, double y, const QString &testo, double W, double punti)
{
    if (testo.isEmpty())
        return;
    // The letters' outlines taken at a large size and scaled to the line's: the line covers the
    // same millimetres on the screen's preview as on the printer's sheet (text drawn at the
    // screen's small pixel sizes grows and shrinks in steps of a pixel).
    constexpr int kRiferimento = 200;
    QFont f = c.Font();
    f.setPixelSize(kRiferimento);
    f.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF fm(f);
    const double larghezza = fm.horizontalAdvance(testo);
    if (larghezza <= 0)
        return;
    // Millimetres of the canvas for a pixel of the large size: the size asked for, or smaller
    // to fit the canvas less 1 mm at each side, off the cut lines.
    const double mmPerPunto = 25.4 / 72;
    const double s = std::min(punti * mmPerPunto / kRiferimento, (W - 2) / larghezza);
    QPainterPath tracciato;
    tracciato.addText(0, fm.ascent(), f, testo);
    const double k = c.pixelPerMm();
    QPainter p(&c.immagine());
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((W - larghezza * s) / 2 * k, y * k);
    p.scale(s * k, s * k);
    p.fillPath(tracciato, ColoreVb(c.ForeColor()));
    p.end();
    c.update();
}

void testoContornato(PictureBox &c, const QString &testo, double x, double y, double larghezza, double altezza,
                     int allineamento, int spessore, Colore colore, bool gradiente, std::optional<Colore> sfondo)
{
    float fx = float(x), fy = float(y), fw = float(larghezza), fh = float(altezza);
    const std::int32_t fondo = sfondo ? GDIPlusAPI::coloreARGB(255, sfondo->r, sfondo->g, sfondo->b) : -1;
    modGDIPlusLogo::scriviTestoGrafico(c, testo, fx, fy, fw, fh, GDIPlusAPI::coloreARGB(255, colore.r, colore.g, colore.b), fondo,
                                       allineamento, spessore, gradiente, GDIPlusAPI::coloreARGB(255, 0, 0, 0));
}

void linea(PictureBox &c, const QString &testo, double y, double W, Colore colore, int spessore)
{
    testoContornato(c, testo, 0, y, W, 10, 4, spessore, colore);
}

void immagine(PictureBox &c, const QImage &img, double x, double y, double fattore)
{
    if (!img.isNull())
        c.PaintPicture(img, x, y, mm(img.width()) * fattore, mm(img.height()) * fattore);
}

void riquadro(PictureBox &c, double x, double y, double larghezza, double altezza, Colore colore)
{
    c.Box(x, y, x + larghezza, y + altezza, Vb::RGB(colore.r, colore.g, colore.b));
}

} // namespace DisegnoModulo
