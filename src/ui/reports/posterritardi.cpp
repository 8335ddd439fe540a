#include "posterritardi.h"

#include "disegnomodulo.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/picturebox.h>
#include <platform/vbnumerics.h>
#include <reports/elencoritardi.h>

namespace PosterRitardi {

namespace {

using DisegnoModulo::centrato;
using DisegnoModulo::scrivi;

constexpr std::uint32_t kRosso = Vb::RGB(255, 0, 0);
constexpr std::uint32_t kGriglia = Vb::RGB(155, 155, 155);

} // namespace

void disegna(PictureBox &c, int e, bool secondaPagina, bool escludiNazionale)
{
    const cl_archivio &lotto = *Principale::ArchivioGioco(0);
    const double W = c.ScaleWidth(), H = c.ScaleHeight();
    const ElencoRitardi::Tabella t = ElencoRitardi::tabellaRitardi(lotto, e);
    const auto g = ElencoRitardi::geometria(W, H, escludiNazionale);
    c.Font().setFamily(QStringLiteral("Arial"));
    c.Font().setPointSizeF(24);
    c.setForeColor(0);
    centrato(c, 0, ElencoRitardi::titolo(), W);
    c.Line(3, 9, W - 3, 9, kRosso);
    c.Font().setPointSizeF(12);
    centrato(c, 10, ElencoRitardi::sottotitolo(lotto, e), W);
    const double cw = g.larghezzaColonna, rh = g.altezzaRiga;
    for (int d = 0; d <= g.colonne; ++d)
        c.Line(d * cw + 2, g.cima, d * cw + 2, g.cima + g.righe * rh, kGriglia);
    for (int k = 0; k <= g.righe; ++k)
        c.Line(2, g.cima + k * rh, 2 + g.colonne * cw, g.cima + k * rh, kGriglia);
    const QList<int> ruote = ElencoRitardi::ruoteColonne(escludiNazionale);
    for (int col = 0; col < ruote.size(); ++col) {
        const int w = ruote[col];
        const bool piccolo = !escludiNazionale && w == 11;
        c.Font().setPointSizeF(piccolo ? 8 : 10);
        c.setForeColor(0);
        const QString nome = Principale::NomeRuota(w);
        scrivi(c, col * cw + 2 + (cw - c.TextWidth(nome)) / 2, piccolo ? 17 : 16.5, ElencoRitardi::intestazione(w));
        c.Font().setPointSizeF(12);
        const auto righe = ElencoRitardi::pagina(t, w, secondaPagina);
        for (int k = 1; k <= ElencoRitardi::kRighePagina; ++k) {
            const auto &v = righe[std::size_t(k - 1)];
            const QString n = ElencoRitardi::testoNumero(v), r = ElencoRitardi::testoRitardo(v);
            const double x = col * cw + 2 + (cw - c.TextWidth(n + r)) / 2, y = k * rh + g.cima + 0.5;
            c.setForeColor(0);
            scrivi(c, x, y, n);
            c.setForeColor(kRosso);
            scrivi(c, x + c.TextWidth(n), y, r);
        }
    }
    c.setForeColor(0);
    c.Font().setPointSizeF(10);
    scrivi(c, 2, g.yNota, ElencoRitardi::nota());
}

} // namespace PosterRitardi
