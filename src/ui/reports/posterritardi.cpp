#include "posterritardi.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <platform/picturebox.h>
#include <reports/elencoritardi.h>

namespace PosterRitardi {

namespace {

constexpr std::uint32_t kRosso = 0x0000FF;
constexpr std::uint32_t kGriglia = 155u | (155u << 8) | (155u << 16);

void centrato(PictureBox &c, double y, const QString &testo, double W)
{
    c.CurrentX = (W - c.TextWidth(testo)) / 2;
    c.CurrentY = y;
    c.Print(testo);
}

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
        c.CurrentX = col * cw + 2 + (cw - c.TextWidth(nome)) / 2;
        c.CurrentY = piccolo ? 17 : 16.5;
        c.Print(ElencoRitardi::intestazione(w));
        c.Font().setPointSizeF(12);
        const auto righe = ElencoRitardi::pagina(t, w, secondaPagina);
        for (int k = 1; k <= ElencoRitardi::kRighePagina; ++k) {
            const auto &v = righe[std::size_t(k - 1)];
            const QString n = ElencoRitardi::testoNumero(v), r = ElencoRitardi::testoRitardo(v);
            const double x = col * cw + 2 + (cw - c.TextWidth(n + r)) / 2, y = k * rh + g.cima + 0.5;
            c.setForeColor(0);
            c.CurrentX = x;
            c.CurrentY = y;
            c.Print(n);
            c.setForeColor(kRosso);
            c.CurrentX = x + c.TextWidth(n);
            c.CurrentY = y;
            c.Print(r);
        }
    }
    c.setForeColor(0);
    c.Font().setPointSizeF(10);
    c.CurrentX = 2;
    c.CurrentY = g.yNota;
    c.Print(ElencoRitardi::nota());
}

} // namespace PosterRitardi
