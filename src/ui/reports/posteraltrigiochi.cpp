#include "posteraltrigiochi.h"

#include "disegnomodulo.h"

#include <archives/cl_archivio.h>
#include <common/risorse.h>
#include <core/principale.h>
#include <platform/modgdiplusresize.h>
#include <platform/picturebox.h>
#include <reports/impaginazionemoduli.h>
#include <reports/moduloaltrigiochi.h>

#include <cmath>

namespace PosterAltriGiochi {

namespace {

using namespace DisegnoModulo;

constexpr Colore kAzzurro{0, 170, 255};
constexpr Colore kOro{255, 212, 142};
constexpr Colore kRossoChiaro{255, 50, 50};
constexpr Colore kRossoScuro{200, 50, 50};

// The game's logo; the WinForLife's resized to the canvas width, to the nearest pixel.
QImage logoGioco(int gioco, double W)
{
    QImage img = Risorse::immagineGif(logo(gioco));
    if (gioco == 6 && !img.isNull()) {
        const double q = W / mm(img.width());
        img = modGDIPlusResize::ridimensionaImmagine(img, 1, std::lround(img.width() * q), std::lround(img.height() * q), 0xFFFFFF, true);
    }
    return img;
}

// Rows of five numbers in five equal columns across the canvas.
void cinqueColonne(PictureBox &c, const QStringList &numeri, double y, double W, Colore colore)
{
    for (int i = 0; i < numeri.size(); ++i)
        testoContornato(c, numeri[i], W / 5 * i, y, W / 5, 10, 4, 2, colore);
}

} // namespace

int logo(int gioco)
{
    switch (gioco) {
    case 2: return 112;
    case 3: return 113;
    case 4: return 124;
    case 5: return 125;
    case 6: return 126;
    case 7: return 127;
    default: return 0;
    }
}

void disegna(PictureBox &c, int gioco, int e)
{
    const double W = c.ScaleWidth();
    cl_archivio *a = Principale::ArchivioGioco(gioco);
    if (a == nullptr)
        return;
    const auto t = ModuloAltriGiochi::contenuto(gioco, *a, e);
    const QImage img = logoGioco(gioco, W);
    const double M = img.isNull() ? 0 : mm(img.height());
    immagine(c, img, (W - mm(img.width())) / 2, 0);
    const auto l = ImpaginazioneModuli::altroGioco(gioco, M);

    c.Font().setFamily(QStringLiteral("Tahoma"));
    carattere(c, 32, true);
    linea(c, t.intestazione, l.y0, W, kCorallo);
    if (gioco == 6)
        linea(c, t.ora, l.y0 + 20, W, kCorallo);
    switch (gioco) {
    case 2:
        carattere(c, 40, true);
        riquadro(c, 2, l.boxCima, W - 4, l.boxAltezza, kBlu);
        for (std::size_t r = 0; r < t.righe.size(); ++r)
            cinqueColonne(c, t.righe[r], l.righe[r], W, kAzzurro);
        linea(c, t.altre.value(0), l.altre[0], W, kOro);
        linea(c, t.altre.value(1), l.altre[1], W, kOro);
        break;
    case 6:
        carattere(c, 40, true);
        riquadro(c, 2, l.boxCima, W - 4, l.boxAltezza, kBlu);
        for (std::size_t r = 0; r < t.righe.size(); ++r)
            cinqueColonne(c, t.righe[r], l.righe[r], W, kRossoChiaro);
        carattere(c, 35, true);
        linea(c, t.altre.value(0), l.altre[0], W, kRossoScuro);
        carattere(c, 90, true);
        linea(c, t.altre.value(1), l.altre[1], W, kArancio);
        break;
    default:
        carattere(c, gioco == 5 ? 60 : 50, true);
        riquadro(c, 2, l.boxCima, W - 4, l.boxAltezza, kBlu);
        linea(c, t.righe.front().value(0), l.righe.front(), W, kVerde);
        if (gioco == 5) {
            carattere(c, 35, true);
            linea(c, t.altre.value(0), l.altre[0], W, kRosso);
            carattere(c, 60, true);
            linea(c, t.altre.value(1), l.altre[1], W, kRosso);
        }
        break;
    }
    carattere(c, 10, false);
}

} // namespace PosterAltriGiochi
