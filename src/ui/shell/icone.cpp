#include "icone.h"

#include <common/risorse.h>

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>

namespace IconeShell {
namespace {

struct Disegno
{
    QColor colore;
    QString glifo;
};

} // namespace

QPixmap distintivo(const QColor &colore, const QString &glifo, int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, lato);
    g.setColorAt(0, colore.lighter(135));
    g.setColorAt(1, colore.darker(115));
    p.setBrush(g);
    p.setPen(QPen(colore.darker(150), 1));
    p.drawRoundedRect(QRectF(1.5, 1.5, lato - 3, lato - 3), 4, 4);
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPixelSize(glifo.size() > 2 ? lato / 3 : lato / 2);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, glifo);
    return pm;
}

QPixmap programma(int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ceruleo(42, 82, 190);
    const QRectF palla(lato * 0.04, lato * 0.04, lato * 0.92, lato * 0.92);
    QRadialGradient g(palla.center() - QPointF(lato * 0.18, lato * 0.2), lato * 0.6);
    g.setColorAt(0, ceruleo.lighter(170));
    g.setColorAt(1, ceruleo.darker(120));
    p.setBrush(g);
    p.setPen(QPen(ceruleo.darker(160), std::max(1.0, lato / 32.0)));
    p.drawEllipse(palla);
    // The white face of a drawn ball, with a C of the same blue: no font is needed.
    const QRectF faccia(lato * 0.24, lato * 0.24, lato * 0.52, lato * 0.52);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(faccia);
    QPen c(ceruleo, lato * 0.085, Qt::SolidLine, Qt::RoundCap);
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    p.drawArc(faccia.adjusted(lato * 0.11, lato * 0.11, -lato * 0.11, -lato * 0.11), 45 * 16, 270 * 16);
    return pm;
}

QIcon iconaProgramma()
{
    QIcon i;
    for (int lato : {16, 24, 32, 48, 64, 128, 256})
        i.addPixmap(programma(lato));
    return i;
}

QPixmap freccia(bool destra, bool premuta)
{
    QPixmap pm(13, 13);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath t;
    if (destra) {
        t.moveTo(3, 1);
        t.lineTo(11, 6.5);
        t.lineTo(3, 12);
    } else {
        t.moveTo(10, 1);
        t.lineTo(2, 6.5);
        t.lineTo(10, 12);
    }
    t.closeSubpath();
    p.fillPath(t, premuta ? QColor(200, 40, 40) : QColor(40, 70, 160));
    return pm;
}

QIcon pulsante(const QString &chiave)
{
    static const QHash<QString, Disegno> tabella = {
        {QStringLiteral("archivio"), {QColor(40, 90, 170), QStringLiteral("A")}},
        {QStringLiteral("inserimento"), {QColor(40, 140, 60), QStringLiteral("+")}},
        {QStringLiteral("agg"), {QColor(20, 140, 160), QStringLiteral("⇩")}},
        {QStringLiteral("copy"), {QColor(110, 110, 120), QStringLiteral("C")}},
        {QStringLiteral("statistiche"), {QColor(170, 60, 60), QStringLiteral("St")}},
        {QStringLiteral("economia"), {QColor(190, 140, 20), QStringLiteral("€")}},
        {QStringLiteral("giochi"), {QColor(120, 60, 160), QStringLiteral("G")}},
        {QStringLiteral("sistemi"), {QColor(30, 120, 110), QStringLiteral("Si")}},
        {QStringLiteral("cerchio"), {QColor(200, 90, 30), QStringLiteral("◯")}},
        {QStringLiteral("contenitore"), {QColor(90, 110, 40), QStringLiteral("P")}},
        {QStringLiteral("quillex"), {QColor(50, 50, 140), QStringLiteral("Qx")}},
        {QStringLiteral("lente"), {QColor(60, 120, 180), QStringLiteral("⌕")}},
        {QStringLiteral("mini"), {QColor(150, 80, 120), QStringLiteral("M")}},
        {QStringLiteral("notepad"), {QColor(120, 120, 90), QStringLiteral("N")}},
        {QStringLiteral("postit"), {QColor(210, 180, 30), QStringLiteral("✎")}},
        {QStringLiteral("config"), {QColor(90, 90, 90), QStringLiteral("⚙")}},
        {QStringLiteral("parametri"), {QColor(160, 40, 100), QStringLiteral("⚑")}},
        {QStringLiteral("help"), {QColor(40, 100, 200), QStringLiteral("?")}},
    };
    const auto it = tabella.constFind(chiave);
    if (it == tabella.constEnd())
        return QIcon();
    return QIcon(distintivo(it->colore, it->glifo, 24));
}

QIcon ruota(const QString &sigla, bool attiva, const QColor &colore)
{
    return QIcon(distintivo(attiva ? colore : QColor(175, 175, 180), sigla, 22));
}

} // namespace IconeShell
