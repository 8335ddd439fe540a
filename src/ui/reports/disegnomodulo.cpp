#include "disegnomodulo.h"

#include <common/modgdipluslogo.h>
#include <platform/gdiplusapi.h>
#include <platform/picturebox.h>
#include <platform/vbnumerics.h>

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

void testoContornato(PictureBox &c, const QString &testo, double x, double y, double larghezza, double altezza,
                     int allineamento, int spessore, Colore colore)
{
    float fx = float(x), fy = float(y), fw = float(larghezza), fh = float(altezza);
    modGDIPlusLogo::scriviTestoGrafico(c, testo, fx, fy, fw, fh, GDIPlusAPI::coloreARGB(255, colore.r, colore.g, colore.b), -1,
                                       allineamento, spessore, false, GDIPlusAPI::coloreARGB(255, 0, 0, 0));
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
