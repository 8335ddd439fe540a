#include "posterlotto.h"

#include "disegnomodulo.h"

#include <archives/cl_archivio.h>
#include <common/risorse.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/picturebox.h>
#include <platform/vbnumerics.h>
#include <reports/impaginazionemoduli.h>

#include <QLocale>

#include <algorithm>
#include <vector>

namespace PosterLotto {

namespace {

using namespace DisegnoModulo;
using Vb::RGB;

constexpr std::uint32_t kBluTesto = RGB(0, 0, 255);
constexpr std::uint32_t kNazionale = RGB(50, 100, 150);

void intestazione(PictureBox &c, int e, double W)
{
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    const QImage logo = Risorse::bitmap(103);
    if (!logo.isNull()) {
        const auto l = ImpaginazioneModuli::logoLotto(W, mm(logo.width()), mm(logo.height()));
        c.PaintPicture(logo, l.x, 0, l.larghezza, l.altezza);
    }
    carattere(c, 24, true);
    c.setForeColor(0);
    centrato(c, 25, QStringLiteral("Estrazione numero %1 di").arg(lotto->getIndiceAnn(e)), W);
    carattere(c, 36, true);
    c.setForeColor(kBluTesto);
    const QDate d = Vb::toDate(lotto->getData(e));
    const QLocale it(QLocale::Italian, QLocale::Italy);
    centrato(c, 35, it.toString(d, QStringLiteral("dddd ")).toUpper() + it.toString(d, QStringLiteral("dd MMMM yyyy")), W);
    c.setForeColor(0);
}

void tabella(PictureBox &c, int e, const Opzioni &o, const ImpaginazioneModuli::Lotto &l)
{
    cl_archivio *lotto = Principale::ArchivioGioco(0);
    const double h = l.altezzaRiga, col = l.larghezzaColonna;
    for (int r = 1; r <= l.ruote; ++r) {
        const double yr = (r - 1) * h + 53;
        const std::uint32_t colore = r == 11 ? kNazionale : 0;
        carattere(c, 28, true);
        c.setForeColor(colore);
        scrivi(c, 4, yr + (h - c.TextHeight(QStringLiteral("I"))) / 2, Principale::NomeRuota(r));
        c.Box(3, yr, 3 + 48, yr + h - 1.5, RGB(99, 99, 99));
        for (int p = 1; p <= 5; ++p) {
            carattere(c, o.ritardi ? 32 : 38, true);
            const double x0 = (p - 1) * col + 53;
            c.Box(x0, yr, x0 + col - 2, yr + h - 1.5, RGB(99, 99, 220));
            c.setForeColor(colore);
            const int n = lotto->getEstratto(e, r, p);
            const QString testo = n < 1 ? QStringLiteral("--") : QString::number(n);
            const double k = !o.ritardi ? 0 : (n < 1 ? 2 : 3);
            scrivi(c, x0 - k + (col - 2 - c.TextWidth(testo)) / 2, yr + (h - 1.5 - c.TextHeight(testo)) / 2, testo);
            // The archive's first draw has no earlier draw to count a delay from.
            if (o.ritardi && n > 0 && e > 1) {
                carattere(c, 18, true);
                const QString r18 = QString::number(lotto->getRitardoNumero(n, r, e - 1, false));
                c.setForeColor(RGB(20, 140, 20));
                scrivi(c, (p - 1) * col + 52.5 + (col - 2) - c.TextWidth(r18), yr + h - 1 - c.TextHeight(QStringLiteral("0")), r18);
            }
        }
    }
    c.setForeColor(0);
}

void dieciLotto(PictureBox &c, int e, double Y)
{
    const QImage logo = Risorse::immagineGif(112);
    const double L = logo.isNull() ? 0 : mm(logo.width());
    immagine(c, logo, 2, Y);
    cl_archivio *dieci = Principale::ArchivioGioco(2);
    std::vector<int> n;
    for (int i = 1; i <= 20; ++i)
        n.push_back(dieci != nullptr ? dieci->getEstratto(e, i) : 0);
    std::sort(n.begin(), n.end());
    carattere(c, 26, true);
    double y = Y;
    for (int riga = 0; riga < 2; ++riga) {
        double x = L + 5;
        for (int i = riga * 10; i < riga * 10 + 10; ++i) {
            const QString t = QStringLiteral(" %1").arg(n[std::size_t(i)], 2, 10, QLatin1Char('0'));
            c.setForeColor(i % 2 == 0 ? 0 : kBluTesto);
            scrivi(c, x, y, t);
            x += c.TextWidth(t);
        }
        y += c.TextHeight(QStringLiteral("0"));
    }
    c.setForeColor(0);
}

void superEnalotto(PictureBox &c, int e, double Y, double W)
{
    const QImage logo = Risorse::immagineGif(101);
    const double L = logo.isNull() ? 0 : mm(logo.width()), M = logo.isNull() ? 0 : mm(logo.height());
    immagine(c, logo, (W - L) / 2, Y);
    cl_archivio *se = Principale::ArchivioGioco(1);
    const int k = se != nullptr ? se->getNestrDaData(Principale::ArchivioGioco(0)->getData(e)) : 0;
    if (k <= 0)
        return;
    QString numeri;
    for (int i = 1; i <= 6; ++i)
        numeri += QString::number(se->getEstratto(k, i)) + QStringLiteral("  ");
    carattere(c, 40, true);
    linea(c, numeri, Y + M, W, kNero);
    carattere(c, 30, true);
    const QString altri = QStringLiteral("Jolly %1  SuperStar %2").arg(se->getEstratto(k, 7)).arg(se->getEstratto(k, 8));
    linea(c, altri, Y + M + 10, W, kCorallo);
    c.CurrentX = 0;
}

} // namespace

void disegna(PictureBox &c, int e, const Opzioni &o)
{
    const double W = c.ScaleWidth(), H = c.ScaleHeight();
    const auto l = ImpaginazioneModuli::lotto(W, H, !o.piede.trimmed().isEmpty(), o.superEnalotto, o.dieciLotto, o.escludiNazionale);
    c.Font().setFamily(QStringLiteral("Arial"));
    intestazione(c, e, W);
    tabella(c, e, o, l);
    carattere(c, 10, false);
    if (o.dieciLotto)
        dieciLotto(c, e, H - l.super - l.dieci - l.piede - 5);
    if (o.superEnalotto)
        superEnalotto(c, e, H - l.super - l.piede - 5, W);
    if (o.ritardi) {
        carattere(c, 12, false);
        centrato(c, l.ruote * l.altezzaRiga + 53, QStringLiteral("I valori a lato degli estratti rappresentano i ritardi all'estrazione."), W);
    }
    carattere(c, 10, false);
}

} // namespace PosterLotto
