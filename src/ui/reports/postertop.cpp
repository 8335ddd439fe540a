#include "postertop.h"

#include "disegnomodulo.h"

#include <archives/cl_archivio.h>
#include <common/risorse.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/picturebox.h>
#include <platform/vbnumerics.h>

#include <QLocale>
#include <QPainter>

namespace PosterTop {

namespace {

using ImpaginazioneModuli::ElencoTop;
using ListeTop::Misura;

using DisegnoModulo::carattere;
using DisegnoModulo::centrato;
using DisegnoModulo::mm;
using DisegnoModulo::scrivi;
using Vb::RGB;

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// A box filled and then outlined, in millimetres of the canvas.
void riquadro(PictureBox &c, double x, double y, double w, double h, const QColor &sfondo, const QColor &bordo, bool pieno = true)
{
    QPainter p(&c.immagine());
    const QRectF r(c.aPixelX(x), c.aPixelY(y), c.aPixelX(w), c.aPixelY(h));
    if (pieno && w > 0)
        p.fillRect(r, sfondo);
    if (w > 0) {
        p.setPen(c.penna(bordo));
        p.drawRect(r);
    }
    c.update();
}

QString nomeMese(int mese) { return QLocale(QLocale::Italian, QLocale::Italy).monthName(mese, QLocale::LongFormat); }

} // namespace

QString titolo(const Opzioni &o, int anno)
{
    const bool primo = o.elenco == ElencoTop::SoloPrimo;
    const QString top = o.elenco == ElencoTop::Top10 ? QStringLiteral("TOP 10 ") : QStringLiteral("TOP 5 ");
    switch (o.misura) {
    case Misura::Ritardo:
        return primo ? QStringLiteral("Numeri Ritardatari") : top + QStringLiteral("Ritardatari");
    case Misura::AnnoCorrente:
        return (primo ? QStringLiteral("Numeri Frequenti ") : top + QStringLiteral("Frequenze ")) + QString::number(anno);
    case Misura::Dal1945:
        return primo ? QStringLiteral("Numeri Frequenti dal 1945") : top + QStringLiteral("Frequenze dal 1945");
    case Misura::Mese:
        return (primo ? QStringLiteral("Numeri frequenti in ") : top + QStringLiteral("Frequenze in ")) + nomeMese(o.mese);
    }
    return {};
}

void disegna(PictureBox &c, int e, const Opzioni &o)
{
    const cl_archivio &lotto = *Principale::ArchivioGioco(0);
    const double W = c.ScaleWidth(), H = c.ScaleHeight();
    const auto cl = ListeTop::classifica(ListeTop::valori(lotto, e, o.misura, o.mese));
    const auto g = ImpaginazioneModuli::top(W, H, o.elenco, o.escludiNazionale);

    const QImage logo = Risorse::bitmap(103);
    if (!logo.isNull()) {
        const auto l = ImpaginazioneModuli::logoTop(W, mm(logo.width()), mm(logo.height()));
        c.PaintPicture(logo, l.x, 5, l.larghezza, l.altezza);
    }
    const QDate d = Vb::toDate(lotto.getData(e));
    c.Font().setFamily(QStringLiteral("Tahoma"));
    carattere(c, o.misura == Misura::Dal1945 || o.misura == Misura::Mese ? 30 : 34, true);
    c.setForeColor(RGB(100, 100, 200));
    const QString t = titolo(o, d.year());
    centrato(c, 20, t, W);
    carattere(c, 30, false);
    c.setForeColor(RGB(0, 0, 255));
    const QString data = QLocale(QLocale::Italian, QLocale::Italy).toString(d, QStringLiteral("dddd dd MMMM yyyy"));
    centrato(c, 34, data, W);
    c.setForeColor(0);

    const auto righe = ListeTop::righe(cl, o.escludiNazionale, o.ordina);
    const double rh = g.altezzaRiga, cw = g.larghezzaColonna;
    for (std::size_t p = 0; p < righe.size(); ++p) {
        const int w = righe[p].first;
        const double y = g.cima + double(p) * rh;
        const auto &top = cl.top[std::size_t(w)];
        if (o.elenco != ElencoTop::SoloPrimo) {
            const int K = o.elenco == ElencoTop::Top10 ? 10 : 5;
            c.Font().setPointSizeF(36);
            c.setForeColor(0);
            scrivi(c, 2, y, Principale::SiglaRuota(w));
            for (int k = 0; k < K; ++k) {
                const double xk = 20 + k * cw;
                riquadro(c, xk, y, cw - 2, rh - 2, rgb(233, 233, 233), k == 0 ? rgb(50, 50, 222) : rgb(180, 180, 180));
                const QString n = QStringLiteral("%1").arg(top[std::size_t(k)].numero, 2, 10, QLatin1Char('0'));
                const QString v = QStringLiteral("%1").arg(top[std::size_t(k)].valore, 2, 10, QLatin1Char('0'));
                c.Font().setPointSizeF(28);
                c.setForeColor(k == 0 ? RGB(0, 0, 255) : 0);
                scrivi(c, xk + (cw - 2 - c.TextWidth(n)) / 2, y - 1, n);
                c.Font().setPointSizeF(16);
                c.setForeColor(RGB(255, 0, 0));
                scrivi(c, xk + (cw - 2 - c.TextWidth(v)) / 2, y + 9, v);
            }
            c.setForeColor(0);
        } else {
            c.Font().setPointSizeF(28);
            riquadro(c, 5, y, 42, rh - 4, rgb(233, 233, 233), rgb(200, 200, 200));
            const QString nome = Principale::NomeRuota(w);
            scrivi(c, 5 + (42 - c.TextWidth(nome)) / 2, y + (rh - 4 - c.TextHeight(nome)) / 2, nome);
            c.Font().setPointSizeF(36);
            riquadro(c, 50, y, 25, rh - 4, rgb(233, 233, 255), rgb(50, 50, 200));
            const QString n = QString::number(top[0].numero);
            scrivi(c, 50 + (25 - c.TextWidth(n)) / 2, y + (rh - 4 - c.TextHeight(n)) / 2, n);
            c.Font().setPointSizeF(28);
            riquadro(c, 77, y, 25, rh - 4, {}, rgb(200, 233, 200), false);
            const QString v = QString::number(top[0].valore);
            scrivi(c, 77 + (25 - c.TextWidth(v)) / 2, y + (rh - 4 - c.TextHeight(v)) / 2, v);
            // No bar at all when every first value is 0.
            riquadro(c, 105, y, ImpaginazioneModuli::barraTop(g, top[0].valore, cl.massimo), rh - 4, rgb(200, 233, 200), rgb(100, 150, 100));
        }
    }
    carattere(c, 10, false);
}

} // namespace PosterTop
