#include "disegnospazio.h"

#include <archives/cl_archivio.h>
#include <platform/twips.h>
#include <stats/classes/spaziometria.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <array>

namespace DisegnoSpazio {

namespace {

const std::array<QColor, 4> kColori{QColor(0, 0, 0), QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 153, 51)};
const QColor kBandaPari(255, 255, 255);
const QColor kBandaDispari(245, 245, 245);
const QColor kLineaDecina(222, 222, 222);

QFont carattere(const char *famiglia, double punti)
{
    QFont f(QString::fromLatin1(famiglia));
    f.setPointSizeF(punti);
    f.setBold(true);
    return f;
}

// Writes a text whose top lies at (x, y) in twips.
void scrivi(QPainter &p, double ascesa, double x, double y, const QString &t)
{
    p.drawText(QPointF(pixelX(x), pixelY(y) + ascesa), t);
}

} // namespace

double pixelX(double twips) { return twips / Twips::perPixelX(); }
double pixelY(double twips) { return twips / Twips::perPixelY(); }

int righe(int altezzaPixel) { return Spaziometria::righe(Twips::fromPixelsY(altezzaPixel)); }

QColor colore(int c) { return kColori[std::size_t(c)]; }

void disegna(QPainter &p, QSize dimensione, const Parametri &d)
{
    using namespace Spaziometria;
    if (!d.archivio)
        return;
    const cl_archivio &a = *d.archivio;
    const Geometria g = geometria(a.getNN());
    const int r = righe(dimensione.height());
    p.save();
    p.setPen(Qt::NoPen);
    for (int k = 1; k <= r; ++k) {
        const double y0 = pixelY(yRiga(k)), y1 = pixelY(yRiga(k + 1));
        p.fillRect(QRectF(0, y0, dimensione.width(), y1 - y0), k % 2 == 0 ? kBandaPari : kBandaDispari);
    }
    p.setPen(QPen(kLineaDecina, 1));
    for (int k = 0; k <= g.nn / 10; ++k) {
        const double x = pixelX(xDecina(g, k));
        p.drawLine(QPointF(x, pixelY(kIntestazione)), QPointF(x, dimensione.height()));
    }
    p.setPen(kColori[0]);
    const QFont testata = carattere("Tahoma", 10);
    p.setFont(testata);
    const double ascesaTestata = QFontMetricsF(testata).ascent();
    for (int k = 0; k < g.d; ++k)
        scrivi(p, ascesaTestata, xDecina(g, k), 40, QStringLiteral("Decina %1").arg(k));
    scrivi(p, ascesaTestata, g.x1 + kPassoElenco, 40, titolo(d.gioco, d.ruota));

    const QFont righeFont = carattere("Arial", 8);
    p.setFont(righeFont);
    const double ascesa = QFontMetricsF(righeFont).ascent();
    const double larghezzaData = QFontMetricsF(righeFont).horizontalAdvance(QStringLiteral(" 00.00.0000"));
    std::array<QString, 10> cifre;
    for (int c = 0; c < 10; ++c)
        cifre[std::size_t(c)] = QString::number(c);
    int ultimo = -1;
    auto penna = [&](Colore c) {
        if (int(c) != ultimo) {
            p.setPen(kColori[std::size_t(c)]);
            ultimo = int(c);
        }
    };
    for (int i = std::max(1, d.estrazione - r + 1); i <= d.estrazione && i <= a.NumeroEstrazioni; ++i) {
        const int riga = r + i - d.estrazione;
        const double y = yRiga(riga) - 30;
        const Banda b = banda(a, d.gioco, d.ruota, d.extra, i);
        penna(Colore::Nero);
        scrivi(p, ascesa, 0, y, b.data);
        if (b.nonEffettuata)
            p.drawText(QPointF(larghezzaData, pixelY(y) + ascesa), QStringLiteral("   ESTRAZIONE NON EFFETTUATA"));
        for (const Segno &s : b.segni) {
            penna(s.colore);
            scrivi(p, ascesa, xNumero(g, s.numero), y, cifre[std::size_t(s.numero % 10)]);
        }
        for (std::size_t k = 0; k < b.elenco.size(); ++k) {
            penna(b.elenco[k].colore);
            scrivi(p, ascesa, g.x1 + kPassoElenco * double(k + 1), y, QString::number(b.elenco[k].numero));
        }
    }
    p.restore();
}

} // namespace DisegnoSpazio
