#include "iconequillex.h"

#include <common/iconadisegnata.h>

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace IconeQuillex {
namespace {

// Every picture is drawn on a 20 x 20 grid, then scaled to the size asked.
using Disegno = void (*)(QPainter &);

const QColor kContorno(60, 60, 70);
const QColor kBlu(45, 100, 200);

QPen tratto(const QColor &colore, double spessore = 1.0)
{
    return QPen(colore, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A white sheet with its top right corner folded.
void foglio(QPainter &p, const QRectF &r)
{
    const double piega = std::min(r.width(), r.height()) * 0.3;
    QPainterPath f;
    f.moveTo(r.topLeft());
    f.lineTo(r.right() - piega, r.top());
    f.lineTo(r.right(), r.top() + piega);
    f.lineTo(r.bottomRight());
    f.lineTo(r.bottomLeft());
    f.closeSubpath();
    p.setPen(tratto(kContorno));
    p.setBrush(Qt::white);
    p.drawPath(f);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(r.right() - piega, r.top()), QPointF(r.right() - piega, r.top() + piega),
                              QPointF(r.right(), r.top() + piega)}));
}

// Lines of text across a rectangle, from its top, one every passo units.
void righe(QPainter &p, const QRectF &r, double passo, const QColor &colore)
{
    p.setPen(tratto(colore, 1.0));
    int n = 0;
    for (double y = r.top(); y <= r.bottom() + 0.01; y += passo, ++n)
        p.drawLine(QPointF(r.left(), y), QPointF(n % 2 ? r.right() - r.width() * 0.3 : r.right(), y));
}

// A question mark of height h whose top middle is at cima.
void interrogativo(QPainter &p, const QPointF &cima, double h, const QColor &colore, double spessore)
{
    const double r = h * 0.24;
    const QRectF arco(cima.x() - r, cima.y() + spessore / 2, 2 * r, 2 * r);
    QPainterPath q;
    q.arcMoveTo(arco, 160);
    q.arcTo(arco, 160, -250);
    q.lineTo(cima.x(), cima.y() + h * 0.7);
    p.setPen(tratto(colore, spessore));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawEllipse(QPointF(cima.x(), cima.y() + h - spessore * 0.7), spessore * 0.7, spessore * 0.7);
}

// A curved arrow turning left, its head pointing down at the left end.
void frecciaIndietro(QPainter &p)
{
    const QRectF giro(4, 5, 12, 12);
    QPainterPath a;
    a.arcMoveTo(giro, -60);
    a.arcTo(giro, -60, 240);
    p.setPen(tratto(kBlu, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
    p.setPen(tratto(kBlu.darker(130), 0.8));
    p.setBrush(kBlu);
    p.drawPolygon(QPolygonF({QPointF(0.8, 10), QPointF(7.2, 10), QPointF(4, 15)}));
}

void nuovo(QPainter &p)
{
    foglio(p, QRectF(4, 2, 12, 16));
    // a small gold star: a sheet not written yet
    p.setPen(tratto(QColor(170, 120, 0), 0.6));
    p.setBrush(QColor(250, 200, 40));
    p.drawPolygon(QPolygonF({QPointF(6, 1), QPointF(7, 4), QPointF(10, 5), QPointF(7, 6), QPointF(6, 9),
                             QPointF(5, 6), QPointF(2, 5), QPointF(5, 4)}));
}

void apri(QPainter &p)
{
    const QColor giallo(225, 175, 50);
    p.setPen(tratto(giallo.darker(150)));
    p.setBrush(giallo);
    p.drawPolygon(QPolygonF({QPointF(2, 4), QPointF(7, 4), QPointF(8.5, 5.5), QPointF(16, 5.5), QPointF(16, 16),
                             QPointF(2, 16)}));
    p.setBrush(giallo.lighter(125));
    p.drawPolygon(QPolygonF({QPointF(4.5, 9), QPointF(19, 9), QPointF(16, 16), QPointF(2, 16)}));
}

void salva(QPainter &p)
{
    p.setPen(tratto(kBlu.darker(160)));
    p.setBrush(kBlu);
    p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
    p.setBrush(QColor(215, 215, 220));
    p.drawRect(QRectF(6, 2.5, 8, 5));
    p.setBrush(kContorno);
    p.drawRect(QRectF(11, 3.5, 1.6, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 10.5, 10, 7));
    righe(p, QRectF(6.5, 12.5, 7, 3), 2.5, QColor(150, 150, 160));
}

void taglia(QPainter &p)
{
    p.setPen(tratto(QColor(120, 120, 130), 1.6));
    p.drawLine(QPointF(7.5, 12.5), QPointF(13.5, 2));
    p.drawLine(QPointF(12.5, 12.5), QPointF(6.5, 2));
    p.setPen(tratto(QColor(190, 40, 40), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(6, 15), 2.7, 2.7);
    p.drawEllipse(QPointF(14, 15), 2.7, 2.7);
}

void copia(QPainter &p)
{
    foglio(p, QRectF(2, 2, 10, 13));
    righe(p, QRectF(4, 7, 5, 6), 3, QColor(150, 150, 160));
    foglio(p, QRectF(8, 5, 10, 13));
    righe(p, QRectF(10, 10, 6, 6), 3, QColor(150, 150, 160));
}

void incolla(QPainter &p)
{
    const QColor cartone(175, 125, 65);
    p.setPen(tratto(cartone.darker(150)));
    p.setBrush(cartone);
    p.drawRoundedRect(QRectF(2.5, 3, 12, 15), 1.5, 1.5);
    p.setBrush(QColor(190, 190, 195));
    p.drawRoundedRect(QRectF(5.5, 1.5, 6, 3.5), 1, 1);
    foglio(p, QRectF(8, 7, 10, 12));
    righe(p, QRectF(10, 11, 6, 6), 3, QColor(150, 150, 160));
}

void annulla(QPainter &p)
{
    frecciaIndietro(p);
}

void ripristina(QPainter &p)
{
    p.translate(20, 0);
    p.scale(-1, 1);
    frecciaIndietro(p);
}

void selezionaTutto(QPainter &p)
{
    QPen tratteggio = tratto(kContorno);
    tratteggio.setDashPattern({2, 2});
    tratteggio.setCapStyle(Qt::FlatCap);
    p.setPen(tratteggio);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 17, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 220));
    p.drawRect(QRectF(4, 5, 12, 2.5));
    p.drawRect(QRectF(4, 9, 12, 2.5));
    p.drawRect(QRectF(4, 13, 8, 2.5));
}

void trova(QPainter &p)
{
    p.setPen(tratto(QColor(120, 80, 40), 3.2));
    p.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
    p.setPen(tratto(kContorno, 1.8));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
}

void avvia(QPainter &p)
{
    const QColor verde(40, 160, 60);
    QLinearGradient g(0, 3, 0, 17);
    g.setColorAt(0, verde.lighter(140));
    g.setColorAt(1, verde.darker(115));
    p.setPen(tratto(verde.darker(160)));
    p.setBrush(g);
    p.drawPolygon(QPolygonF({QPointF(5, 2.5), QPointF(17, 10), QPointF(5, 17.5)}));
}

void completa(QPainter &p)
{
    // a typed word over the list of words that complete it, one chosen
    p.setPen(tratto(kContorno));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 12, 4));
    righe(p, QRectF(3, 3.5, 5, 0), 2, Qt::black);
    p.setPen(tratto(kContorno));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 7, 13, 11.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 220));
    p.drawRect(QRectF(6.5, 11.2, 11, 3));
    p.setPen(tratto(QColor(90, 90, 100)));
    p.drawLine(QPointF(8, 9.3), QPointF(15, 9.3));
    p.drawLine(QPointF(8, 16.5), QPointF(14, 16.5));
    p.setPen(tratto(Qt::white));
    p.drawLine(QPointF(8, 12.7), QPointF(16, 12.7));
}

void suggerimenti(QPainter &p)
{
    const QColor giallo(255, 238, 150);
    QPainterPath n;
    n.addRoundedRect(QRectF(1.5, 3, 17, 10), 2, 2);
    QPainterPath coda;
    coda.moveTo(5, 12);
    coda.lineTo(5, 17.5);
    coda.lineTo(10, 12);
    coda.closeSubpath();
    p.setPen(tratto(QColor(150, 130, 50)));
    p.setBrush(giallo);
    p.drawPath(n.united(coda));
    righe(p, QRectF(4, 6, 12, 4), 3.5, kContorno);
}

void aiutoSelezione(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 220));
    p.drawRect(QRectF(1, 12, 11, 6));
    p.setPen(tratto(Qt::white, 1.2));
    p.drawLine(QPointF(3, 15), QPointF(10, 15));
    interrogativo(p, QPointF(15, 1.5), 15, kBlu, 2.2);
}

void parla(QPainter &p)
{
    p.setPen(tratto(kContorno));
    p.setBrush(QColor(110, 110, 120));
    p.drawPolygon(QPolygonF({QPointF(2, 7.5), QPointF(5.5, 7.5), QPointF(10, 3.5), QPointF(10, 16.5),
                             QPointF(5.5, 12.5), QPointF(2, 12.5)}));
    p.setPen(tratto(kBlu, 1.4));
    p.setBrush(Qt::NoBrush);
    for (double r : {3.5, 6.5})
        p.drawArc(QRectF(10 - r, 10 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
}

void guidaVbs(QPainter &p)
{
    const QColor rilegatura(130, 45, 50);
    p.setPen(tratto(rilegatura.darker(150)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 3.5, 12.5, 15));
    p.setBrush(rilegatura);
    p.drawRoundedRect(QRectF(3, 1.5, 12.5, 15.5), 1, 1);
    p.setPen(tratto(rilegatura.lighter(160)));
    p.drawLine(QPointF(5, 2.5), QPointF(5, 16));
    interrogativo(p, QPointF(10.5, 4), 10, Qt::white, 1.8);
}

void autocomposizione(QPainter &p)
{
    p.setPen(tratto(QColor(40, 40, 45), 2.4));
    p.drawLine(QPointF(2.5, 17.5), QPointF(11, 9));
    p.setPen(tratto(Qt::white, 2.0));
    p.drawLine(QPointF(10, 10), QPointF(11.5, 8.5));
    p.setPen(tratto(QColor(180, 130, 0), 0.6));
    p.setBrush(QColor(250, 200, 40));
    p.drawPolygon(QPolygonF({QPointF(15, 1), QPointF(16.2, 4.3), QPointF(19.5, 5.5), QPointF(16.2, 6.7),
                             QPointF(15, 10), QPointF(13.8, 6.7), QPointF(10.5, 5.5), QPointF(13.8, 4.3)}));
    p.setPen(tratto(QColor(250, 200, 40), 1.0));
    p.drawLine(QPointF(5, 3), QPointF(5, 6));
    p.drawLine(QPointF(3.5, 4.5), QPointF(6.5, 4.5));
}

void opzioni(QPainter &p)
{
    const QColor acciaio(120, 125, 135);
    p.save();
    p.translate(10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(acciaio);
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-1.8, -9, 3.6, 4));
        p.rotate(45);
    }
    p.setPen(tratto(acciaio.darker(140)));
    p.drawEllipse(QPointF(0, 0), 6.3, 6.3);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(QPointF(0, 0), 2.4, 2.4);
    p.restore();
}

void ricolora(QPainter &p)
{
    const struct
    {
        QColor colore;
        double y, fine;
    } linee[] = {{kBlu, 4, 11}, {QColor(200, 40, 40), 9, 13}, {QColor(30, 140, 60), 14, 9}};
    for (const auto &l : linee) {
        p.setPen(tratto(l.colore, 2.4));
        p.drawLine(QPointF(2, l.y), QPointF(l.fine, l.y));
    }
    // a brush
    p.setPen(tratto(QColor(150, 100, 50), 2.0));
    p.drawLine(QPointF(18.5, 2), QPointF(14.5, 11));
    p.setPen(tratto(kContorno, 0.8));
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(14, 13.5), 2, 3);
}

void bloccato(QPainter &p)
{
    p.setPen(tratto(QColor(130, 130, 140), 2.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath arco;
    arco.moveTo(6.5, 9);
    arco.lineTo(6.5, 6.5);
    arco.arcTo(QRectF(6.5, 2.5, 7, 8), 180, -180);
    arco.lineTo(13.5, 9);
    p.drawPath(arco);
    const QColor ottone(215, 165, 40);
    p.setPen(tratto(ottone.darker(150)));
    p.setBrush(ottone);
    p.drawRoundedRect(QRectF(3.5, 8.5, 13, 10), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kContorno);
    p.drawEllipse(QPointF(10, 12.5), 1.5, 1.5);
    p.drawRect(QRectF(9.4, 12.5, 1.2, 3.5));
}

void cancella(QPainter &p)
{
    foglio(p, QRectF(2, 2, 12, 16));
    righe(p, QRectF(4, 7, 7, 8), 2.5, QColor(150, 150, 160));
    p.setPen(tratto(QColor(205, 35, 35), 2.4));
    p.drawLine(QPointF(10.5, 10.5), QPointF(18, 18));
    p.drawLine(QPointF(18, 10.5), QPointF(10.5, 18));
}

void stampa(QPainter &p)
{
    p.setPen(tratto(kContorno));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 9, 7));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(1.5, 7, 17, 7.5), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 12, 10, 6.5));
    righe(p, QRectF(6.5, 14, 7, 3), 2.5, QColor(120, 120, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QPointF(15.5, 9.5), 1, 1);
}

void guida(QPainter &p)
{
    QRadialGradient g(QPointF(7, 6), 12);
    g.setColorAt(0, kBlu.lighter(150));
    g.setColorAt(1, kBlu.darker(110));
    p.setPen(tratto(kBlu.darker(160)));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    interrogativo(p, QPointF(10, 4.5), 11.5, Qt::white, 2.2);
}

const QHash<QString, Disegno> &disegni()
{
    static const QHash<QString, Disegno> d = {
        {QStringLiteral("new"), nuovo},
        {QStringLiteral("open"), apri},
        {QStringLiteral("save"), salva},
        {QStringLiteral("cut"), taglia},
        {QStringLiteral("copy"), copia},
        {QStringLiteral("paste"), incolla},
        {QStringLiteral("undo"), annulla},
        {QStringLiteral("redo"), ripristina},
        {QStringLiteral("seltutto"), selezionaTutto},
        {QStringLiteral("find"), trova},
        {QStringLiteral("avvia"), avvia},
        {QStringLiteral("completa"), completa},
        {QStringLiteral("suggerimenti"), suggerimenti},
        {QStringLiteral("aiutosel"), aiutoSelezione},
        {QStringLiteral("parla"), parla},
        {QStringLiteral("helpvbs"), guidaVbs},
        {QStringLiteral("wiz"), autocomposizione},
        {QStringLiteral("param"), opzioni},
        {QStringLiteral("ricolora"), ricolora},
        {QStringLiteral("locked"), bloccato},
        {QStringLiteral("cancella"), cancella},
        {QStringLiteral("print"), stampa},
        {QStringLiteral("help"), guida},
    };
    return d;
}

} // namespace

QIcon pulsante(const QString &chiave)
{
    const Disegno disegno = disegni().value(chiave, nullptr);
    if (!disegno)
        return QIcon();
    return IconaDisegnata::crea(20, {16, 20, 24, 32, 48}, disegno);
}

} // namespace IconeQuillex
