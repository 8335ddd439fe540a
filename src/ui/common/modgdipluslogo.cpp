#include "modgdipluslogo.h"

#include <core/avvisi.h>
#include <platform/picturebox.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace modGDIPlusLogo {
namespace {

QColor argb(std::int32_t v, bool opaco)
{
    const auto u = std::uint32_t(v);
    return QColor(int((u >> 16) & 0xFF), int((u >> 8) & 0xFF), int(u & 0xFF),
                  opaco ? 255 : int((u >> 24) & 0xFF));
}

// Lines of the text no wider than the width, broken at blanks (a long word stays whole).
QStringList righe(const QString &testo, const QFontMetricsF &fm, double larghezza)
{
    QStringList out;
    for (const QString &par : testo.split(QLatin1Char('\n'))) {
        QString riga;
        for (const QString &parola : par.split(QLatin1Char(' '))) {
            const QString prova = riga.isEmpty() ? parola : riga + QLatin1Char(' ') + parola;
            if (!riga.isEmpty() && fm.horizontalAdvance(prova) > larghezza) {
                out << riga;
                riga = parola;
            } else {
                riga = prova;
            }
        }
        out << riga;
    }
    return out;
}

} // namespace

Qt::Alignment allineamento(int codice)
{
    const int h = codice % 3;
    const int v = codice / 3;
    const Qt::Alignment ha = h == 0 ? Qt::AlignLeft : (h == 1 ? Qt::AlignHCenter : Qt::AlignRight);
    const Qt::Alignment va = v == 0 ? Qt::AlignTop : (v == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
    return ha | va;
}

void scriviTestoGrafico(PictureBox &picturebox, const QString &testo, float &x, float &y,
                        float &larghezza, float &altezza, std::int32_t colore,
                        std::int32_t sfondo, int allineamentoCodice, int spessore,
                        bool gradiente, std::int32_t coloreBordo)
{
    const double k = picturebox.pixelPerMm();
    const QRectF r(x * k, y * k, larghezza * k, altezza * k);
    QImage &img = picturebox.immagine();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (sfondo != -1) {
        const QColor bg = argb(sfondo, false);
        if (bg.alpha() > 0)
            p.fillRect(r, bg);
    }
    QFont f = picturebox.Font();
    if (QFontInfo(f).family().isEmpty()) {
        Avvisi::mostra(QString(), QStringLiteral("Il font %1 non è disponibile in GDI+").arg(f.family()),
                       Avvisi::Icona::Informazione);
        return;
    }
    // Points to pixels of the canvas.
    const double punti = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
    f.setPixelSize(std::max(1, int(punti * k * 25.4 / 72.0 + 0.5)));
    const QFontMetricsF fm(f);
    const QStringList linee = righe(testo, fm, r.width());
    const double alto = fm.height() * linee.size();
    const Qt::Alignment a = allineamento(allineamentoCodice);
    double top = r.top();
    if (a & Qt::AlignVCenter)
        top = r.center().y() - alto / 2.0;
    else if (a & Qt::AlignBottom)
        top = r.bottom() - alto;
    QPainterPath path;
    for (int i = 0; i < linee.size(); ++i) {
        const double w = fm.horizontalAdvance(linee[i]);
        double left = r.left();
        if (a & Qt::AlignHCenter)
            left = r.center().x() - w / 2.0;
        else if (a & Qt::AlignRight)
            left = r.right() - w;
        path.addText(QPointF(left, top + fm.ascent() + i * fm.height()), f, linee[i]);
    }
    if (gradiente) {
        QLinearGradient g(QPointF(0, r.top()), QPointF(0, r.top() + r.height() / 2.0));
        g.setColorAt(0, argb(colore, true));
        g.setColorAt(1, Qt::white);
        g.setSpread(QGradient::RepeatSpread);
        p.fillPath(path, g);
    } else {
        p.fillPath(path, argb(colore, true));
    }
    // The outline's pixels are the screen's: a canvas drawn for the printer keeps its width.
    if (spessore > 0)
        p.strokePath(path, QPen(argb(coloreBordo, true), spessore * picturebox.scalaSchermo()));
    p.end();
    picturebox.update();
}

} // namespace modGDIPlusLogo
