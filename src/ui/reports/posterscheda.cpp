#include "posterscheda.h"

#include <archives/cl_archivio.h>
#include <common/modgdipluslogo.h>
#include <core/principale.h>
#include <platform/picturebox.h>

namespace PosterScheda {

namespace {

// An outlined text centred in the box (0 or 5, y) across the canvas, as tall as `misura`.
void blocco(PictureBox &c, const QString &faccia, double punti, const QString &testo, double x, double y, double w,
            const QString &misura, std::uint32_t argb, std::int32_t sfondo, int bordo, bool gradiente)
{
    c.Font().setFamily(faccia);
    c.Font().setPointSizeF(punti);
    float fx = float(x), fy = float(y), fw = float(w), fh = float(c.TextHeight(misura));
    modGDIPlusLogo::scriviTestoGrafico(c, testo, fx, fy, fw, fh, std::int32_t(argb), sfondo, 4, bordo, gradiente, 0);
}

} // namespace

void disegna(PictureBox &c, int e, const SchedaNumero::Richiesta &r)
{
    const cl_archivio &lotto = *Principale::ArchivioGioco(0);
    const double W = c.ScaleWidth(), H = c.ScaleHeight();
    const SchedaNumero::Dati d = SchedaNumero::dati(lotto, r, e);
    const QString arial = QStringLiteral("Arial");
    c.Font().setBold(true);
    if (!d.titolo.isEmpty()) {
        const bool assoluto = r.capolista;
        blocco(c, QStringLiteral("Verdana"), assoluto ? 32 : 40, d.titolo, 5, 0, W - 10, QStringLiteral("CAPOLISTA"),
               0xFFFFFFFF, std::int32_t(0xFF778899), assoluto ? 2 : 3, true);
    }
    if (d.formazione.b == 0)
        blocco(c, arial, 250, d.numeri, 0, 20, W, d.numeri, 0xFFFF0000, -1, 3, true);
    else
        blocco(c, arial, 150, d.numeri, 0, 30, W, d.numeri, 0xFFFF0000, -1, 3, true);
    blocco(c, arial, d.formazione.ruota == 11 ? 70 : 80, d.ruota, 0, 100, W, QStringLiteral("I"), 0xFF0000FF, -1, 3, true);
    c.Font().setPointSizeF(50);
    c.Box(5, 20, W - 5, 130, 0xFF0000);
    blocco(c, arial, 50, d.attuale, 0, 145, W, QStringLiteral("I"), 0xFFFFA500, -1, 2, false);
    blocco(c, arial, 50, d.storico, 0, 170, W, QStringLiteral("I"), 0xFF008000, -1, 2, false);
    blocco(c, arial, 40, QStringLiteral("Ultima sortita: "), 0, 200, W, QStringLiteral("I"), 0xFF228B22, -1, 2, true);
    blocco(c, arial, 40, d.data, 0, 215, W, QStringLiteral("I"), 0xFF228B22, -1, 2, true);
    c.Font().setFamily(arial);
    c.Font().setPointSizeF(20);
    c.setForeColor(0);
    c.CurrentX = (W - c.TextWidth(d.piede)) / 2;
    c.CurrentY = H - 20;
    c.Print(d.piede);
    c.Font().setPointSizeF(10);
    c.Font().setBold(false);
}

} // namespace PosterScheda
