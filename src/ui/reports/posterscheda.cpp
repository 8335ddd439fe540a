#include "posterscheda.h"

#include "disegnomodulo.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <platform/picturebox.h>

namespace PosterScheda {

namespace {

using namespace DisegnoModulo;

constexpr Colore kBianco{255, 255, 255};
constexpr Colore kArdesia{119, 136, 153};
constexpr Colore kVerdeForesta{34, 139, 34};

// A bold outlined text centred in the box (x, y, w) as tall as `misura` in the face and size.
void blocco(PictureBox &c, const QString &faccia, double punti, const QString &testo, double x, double y, double w,
            const QString &misura, Colore colore, int bordo, bool gradiente, std::optional<Colore> sfondo = std::nullopt)
{
    c.Font().setFamily(faccia);
    carattere(c, punti, true);
    testoContornato(c, testo, x, y, w, c.TextHeight(misura), 4, bordo, colore, gradiente, sfondo);
}

} // namespace

void disegna(PictureBox &c, int e, const SchedaNumero::Richiesta &r)
{
    const cl_archivio &lotto = *Principale::ArchivioGioco(0);
    const double W = c.ScaleWidth(), H = c.ScaleHeight();
    const SchedaNumero::Dati d = SchedaNumero::dati(lotto, r, e);
    const QString arial = QStringLiteral("Arial");
    if (!d.titolo.isEmpty()) {
        const bool assoluto = r.capolista;
        blocco(c, QStringLiteral("Verdana"), assoluto ? 32 : 40, d.titolo, 5, 0, W - 10, QStringLiteral("CAPOLISTA"), kBianco,
               assoluto ? 2 : 3, true, kArdesia);
    }
    if (d.formazione.b == 0)
        blocco(c, arial, 250, d.numeri, 0, 20, W, d.numeri, kRosso, 3, true);
    else
        blocco(c, arial, 150, d.numeri, 0, 30, W, d.numeri, kRosso, 3, true);
    blocco(c, arial, d.formazione.ruota == 11 ? 70 : 80, d.ruota, 0, 100, W, QStringLiteral("I"), kBlu, 3, true);
    c.Font().setPointSizeF(50);
    riquadro(c, 5, 20, W - 10, 110, kBlu);
    blocco(c, arial, 50, d.attuale, 0, 145, W, QStringLiteral("I"), kArancio, 2, false);
    blocco(c, arial, 50, d.storico, 0, 170, W, QStringLiteral("I"), kVerde, 2, false);
    blocco(c, arial, 40, QStringLiteral("Ultima sortita: "), 0, 200, W, QStringLiteral("I"), kVerdeForesta, 2, true);
    blocco(c, arial, 40, d.data, 0, 215, W, QStringLiteral("I"), kVerdeForesta, 2, true);
    c.Font().setFamily(arial);
    carattere(c, 20, true);
    c.setForeColor(0);
    centrato(c, H - 20, d.piede, W);
    carattere(c, 10, false);
}

} // namespace PosterScheda
