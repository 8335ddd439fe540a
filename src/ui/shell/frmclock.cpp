#include "frmclock.h"

#include <core/impostazioni.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <shell/lancetteorologio.h>
#include "tastoaiuto.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTime>
#include <QTimer>
#include <QToolTip>

#include <cmath>

namespace {

constexpr const char *kPaginaAiuto = "guida-in-linea-cerulvane/utility/lente-orologio-223";

QString testoSingolo(double v)
{
    // The plain text of a 4-byte real: seven significant digits, a blank before it when not
    // negative.
    return Vb::Str(QString::number(double(float(v)), 'g', 7).toDouble());
}

int secondiLocali() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

struct Tratto
{
    QLineF linea;
    QColor colore;
    double spessore;
};

// The six lines of the hands, back to front: each hand a wide dark line under a narrow
// coloured one.
QList<Tratto> tratti(int s)
{
    const LancetteOrologio::Lancette l = LancetteOrologio::aSecondi(s);
    const QColor blu(0, 0, 128);
    const QColor celeste(108, 129, 240);
    return {{l.ore, blu, 9},      {l.ore, celeste, 5},           {l.minuti, blu, 7},
            {l.minuti, celeste, 3}, {l.secondi, QColor(64, 64, 64), 4}, {l.secondi, QColor(255, 255, 0), 2}};
}

QRectF tacca(int i)
{
    const double d = LancetteOrologio::diametroTacca(i);
    const QPointF c = LancetteOrologio::centroTacca(i);
    return {c.x() - d / 2, c.y() - d / 2, d, d};
}

QRectF mozzo()
{
    const double c = LancetteOrologio::kCentro;
    return {c - 7.5, c - 7.5, 15, 15};
}

} // namespace

frmclock::frmclock(QWidget *mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmclock"));
    setWindowTitle(QStringLiteral("Orologio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setFixedSize(dimensione());
    m_orologio = secondiLocali;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &frmclock::aggiorna);
    Timer1->start();
    aggiorna();

    // The saved place, else the main window's bottom-right corner.
    double xDef = 0;
    double yDef = 0;
    if (mainWindow) {
        const QRect g = mainWindow->frameGeometry();
        xDef = Twips::fromPixelsX(g.x() + g.width() - width());
        yDef = Twips::fromPixelsY(g.y() + g.height() - height());
    }
    const double x = Vb::Val(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("OrologioX"), testoSingolo(xDef)));
    const double y = Vb::Val(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("Orologioy"), testoSingolo(yDef)));
    move(Twips::toPixelsX(x), Twips::toPixelsY(y));
}

frmclock::~frmclock()
{
    salvaPosizione();
}

QSize frmclock::dimensione() { return {Twips::toPixelsX(4920), Twips::toPixelsY(5460)}; }

QRect frmclock::areaSposta()
{
    const int c = int(LancetteOrologio::kCentro);
    return {c - 7, c - 7, 15, 15};
}

QRect frmclock::areaChiudi()
{
    const QPointF p = LancetteOrologio::areaChiusura();
    return {int(std::floor(p.x())), int(std::floor(p.y())), 11, 11};
}

void frmclock::impostaOrologio(Orologio orologio)
{
    m_orologio = std::move(orologio);
    m_secondi = -1;
    aggiorna();
}

void frmclock::aggiorna()
{
    const int s = m_orologio ? m_orologio() : 0;
    if (s == m_secondi)
        return; // the hands move once a second
    m_secondi = s;
    aggiornaMaschera();
    update();
}

void frmclock::aggiornaMaschera()
{
    // Only what is drawn takes the mouse; everything else lets it through to what is below.
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 60; ++i)
        p.addEllipse(tacca(i).adjusted(-1, -1, 1, 1));
    for (const Tratto &t : tratti(m_secondi)) {
        QPainterPathStroker st;
        st.setWidth(t.spessore + 1);
        st.setCapStyle(Qt::RoundCap);
        QPainterPath linea;
        linea.moveTo(t.linea.p1());
        linea.lineTo(t.linea.p2());
        p.addPath(st.createStroke(linea));
    }
    p.addEllipse(mozzo().adjusted(-1, -1, 1, 1));
    p.addRect(areaSposta());
    p.addRect(areaChiudi());
    QBitmap forma(size());
    forma.fill(Qt::color0);
    {
        QPainter pittore(&forma);
        pittore.setPen(Qt::NoPen);
        pittore.setBrush(Qt::color1);
        pittore.drawPath(p);
    }
    setMask(forma);
}

void frmclock::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    for (int i = 0; i < 60; ++i)
        p.drawEllipse(tacca(i));
    for (const Tratto &t : tratti(m_secondi)) {
        p.setPen(QPen(t.colore, t.spessore, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(t.linea);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(mozzo());
}

void frmclock::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (areaChiudi().contains(pos)) {
        emit chiusoDallUtente();
        close();
        return;
    }
    if (areaSposta().contains(pos)) {
        m_trascina = true;
        m_presa = pos;
        return;
    }
    QWidget::mousePressEvent(event);
}

void frmclock::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_trascina && (event->buttons() & Qt::LeftButton)) {
        move(this->pos() + (pos - m_presa));
        return;
    }
    if (areaChiudi().contains(pos))
        setCursor(Qt::PointingHandCursor);
    else if (areaSposta().contains(pos))
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void frmclock::mouseReleaseEvent(QMouseEvent *event)
{
    m_trascina = false;
    QWidget::mouseReleaseEvent(event);
}

bool frmclock::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *h = static_cast<QHelpEvent *>(event);
        if (areaChiudi().contains(h->pos()))
            QToolTip::showText(h->globalPos(), QStringLiteral("Chiudi"), this);
        else if (areaSposta().contains(h->pos()))
            QToolTip::showText(h->globalPos(), QStringLiteral("Sposta"), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void frmclock::keyPressEvent(QKeyEvent *event)
{
    if (!TastoAiuto(event, QLatin1String(kPaginaAiuto)))
        QWidget::keyPressEvent(event);
}

void frmclock::closeEvent(QCloseEvent *event)
{
    salvaPosizione();
    QWidget::closeEvent(event);
}

void frmclock::salvaPosizione()
{
    if (m_posizioneSalvata)
        return;
    m_posizioneSalvata = true;
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("OrologioX"), testoSingolo(Twips::fromPixelsX(x())));
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("OrologioY"), testoSingolo(Twips::fromPixelsY(y())));
}
