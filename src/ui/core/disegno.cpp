#include "disegno.h"

#include <platform/colorevb.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace modCvGraph {

void ScriviTestoRuotato(double angolo, QPainter &p, const QString &font, double punti, int x, int y,
                        const QString &testo, std::uint32_t colore, int peso)
{
    p.save();
    QFont f(font.left(31));
    f.setPointSizeF(punti);
    const QFont sistema = QApplication::font("QMessageBox");
    f.setWeight(peso > 0 ? QFont::Weight(qBound(1, peso, 1000)) : sistema.weight());
    p.setFont(f);
    p.setPen(ColoreVb(colore));
    p.translate(x, y);
    p.rotate(-angolo);
    p.drawText(0, QFontMetrics(f).ascent(), testo);
    p.restore();
}

void ScriviTesto(QPainter &p, int x, int y, const QString &testo, std::uint32_t colore)
{
    const QPen prima = p.pen();
    p.setPen(ColoreVb(colore));
    p.drawText(x, y + p.fontMetrics().ascent(), testo);
    p.setPen(prima);
}

void CorniceControllo(QPainter &p, const QWidget &c, int stile)
{
    if (!c.isVisible())
        return;
    QColor a, b;
    switch (stile) {
    case 0: a = QColor(0x80, 0x80, 0x80); b = Qt::white; break;
    case 1: a = Qt::white; b = QColor(0x80, 0x80, 0x80); break;
    case 2: a = b = QApplication::palette().color(QPalette::Button); break;
    default: a = b = Qt::black; break;
    }
    const QRect r = c.geometry();
    const int l = r.left() - 1, t = r.top() - 1, rr = r.left() + r.width(), bb = r.top() + r.height();
    p.save();
    p.setPen(a);
    p.drawLine(l, t, rr, t);
    p.setPen(b);
    p.drawLine(rr, t, rr, bb);
    p.drawLine(rr, bb, l, bb);
    p.setPen(a);
    p.drawLine(l, bb, l, t);
    p.restore();
}

void LineaRilievo(QPainter &p, int left, int top, int width, int height)
{
    p.save();
    p.setPen(Qt::white);
    p.drawLine(left, top, left + width - 1, top);
    p.drawLine(left, top, left, top + height - 1);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(left + width - 1, top, left + width - 1, top + height - 1);
    p.drawLine(left, top + height - 1, left + width - 1, top + height - 1);
    p.restore();
}

} // namespace modCvGraph

namespace Principale {

void StampaCentrato(QPainter &p, int left, int y, const QString &testo, int larghezza)
{
    p.drawText(left + (larghezza - p.fontMetrics().horizontalAdvance(testo)) / 2, y, testo);
}

void AccodaTesto(QWidget &casella, const QString &testo, bool aCapo)
{
    const QString t = aCapo ? testo + QStringLiteral("\r\n") : testo;
    if (auto *le = qobject_cast<QLineEdit *>(&casella)) {
        le->end(false);
        le->insert(t);
    } else if (auto *te = qobject_cast<QTextEdit *>(&casella)) {
        te->moveCursor(QTextCursor::End);
        te->insertPlainText(aCapo ? testo + QLatin1Char('\n') : testo);
    } else if (auto *pe = qobject_cast<QPlainTextEdit *>(&casella)) {
        pe->moveCursor(QTextCursor::End);
        pe->insertPlainText(aCapo ? testo + QLatin1Char('\n') : testo);
    }
}

} // namespace Principale
