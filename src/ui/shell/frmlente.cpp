#include "frmlente.h"

#include <core/impostazioni.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>
#include <shell/lente.h>
#include "tastoaiuto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kSezione = QStringLiteral("Generale");

Zoom::Cattura &cattura()
{
    static Zoom::Cattura c;
    return c;
}

// The toolbar's pictures: a lens, a frame with its corners, a cross.
QIcon icona(int tipo)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 90), 2));
    if (tipo == 0) {
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    } else if (tipo == 1) {
        p.drawRect(QRectF(2, 4, 12, 8));
        p.setPen(QPen(QColor(30, 30, 90), 1));
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
    } else {
        p.setPen(QPen(QColor(150, 20, 20), 2));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return QIcon(pm);
}

QPixmap leggiSchermo(const QRect &area)
{
    if (cattura())
        return cattura()(area);
    QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return s->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

double leggiNumero(const char *chiave, double predefinito)
{
    const QString t = Principale::LeggiIni(kSezione, QLatin1String(chiave), QString());
    return t.isEmpty() ? predefinito : Vb::Val(t);
}

} // namespace

// ---- Lens ------------------------------------------------------------------------------------

LenteZoom::LenteZoom(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

void LenteZoom::mostraImmagine(const QImage &immagine, const QString &testoZoom)
{
    m_immagine = immagine;
    m_testoZoom = testoZoom;
    m_rifiuto.clear();
    update();
}

void LenteZoom::mostraRifiuto(const QString &messaggio)
{
    m_rifiuto = messaggio;
    update();
}

void LenteZoom::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_rifiuto.isEmpty()) {
        p.fillRect(rect(), QColor(255, 255, 225));
        p.setPen(QColor(128, 0, 0));
        QFont f = font();
        f.setBold(false);
        f.setPixelSize(11);
        p.setFont(f);
        // Below the toolbar at the top-left corner.
        p.drawText(rect().adjusted(6, 26, -6, -4), Qt::AlignCenter | Qt::TextWordWrap, m_rifiuto);
        return;
    }
    p.fillRect(rect(), Qt::white);
    if (!m_immagine.isNull())
        p.drawImage(rect(), m_immagine);
    if (!m_testoZoom.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(QRect(width() - 20, height() - 20, 40, 40), Qt::AlignLeft | Qt::AlignTop, m_testoZoom);
    }
}

void LenteZoom::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit premuto(event->globalPosition().toPoint());
}

void LenteZoom::mouseMoveEvent(QMouseEvent *event) { emit trascinato(event->globalPosition().toPoint()); }

void LenteZoom::mouseReleaseEvent(QMouseEvent *) { emit rilasciato(); }

void LenteZoom::mouseDoubleClickEvent(QMouseEvent *) { emit doppioClic(); }

// ---- Window ------------------------------------------------------------------------------------

Zoom::Zoom(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Zoom"));
    setWindowTitle(QStringLiteral("Lente"));
    setProperty("Tag", QStringLiteral("lente"));

    picZ = new LenteZoom(this);
    picZ->setObjectName(QStringLiteral("picZ"));
    Toolbar1 = new QToolBar(picZ);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto pulsante = [this](int tipo, const QString &tooltip,
                           std::initializer_list<std::pair<const char *, const char *>> voci) {
        auto *b = new QToolButton(Toolbar1);
        b->setIcon(icona(tipo));
        b->setToolTip(tooltip);
        if (voci.size()) {
            auto *m = new QMenu(b);
            for (const auto &[didascalia, chiave] : voci) {
                const QString k = QLatin1String(chiave);
                QAction *a = m->addAction(QString::fromUtf8(didascalia));
                a->setObjectName(k);
                connect(a, &QAction::triggered, this, [this, k] { scelta(k); });
            }
            b->setMenu(m);
            b->setPopupMode(QToolButton::InstantPopup);
        }
        Toolbar1->addWidget(b);
        return b;
    };
    pulsante(0, QStringLiteral("Fattore di ingrandimento"),
             {{"2x", "2x"}, {"3x", "3x"}, {"4x", "4x"}, {"5x", "5x"}});
    pulsante(1, QStringLiteral("Dimensione della lente"),
             {{"1/4", "z1_4"}, {"1/6", "z1_6"}, {"1/8", "z1_8"}, {"Barra", "bar"}});
    QToolButton *esci = pulsante(2, QStringLiteral("Chiudi la lente"), {});
    esci->setObjectName(QStringLiteral("exit"));
    connect(esci, &QToolButton::clicked, this, [this] { scelta(QStringLiteral("exit")); });
    Toolbar1->adjustSize();

    connect(picZ, &LenteZoom::premuto, this, [this](QPoint g) {
        m_offset = pos() - g;
        m_trascina = true;
    });
    connect(picZ, &LenteZoom::trascinato, this, [this](QPoint g) {
        if (m_trascina)
            move(g + m_offset);
    });
    connect(picZ, &LenteZoom::rilasciato, this, [this] { m_trascina = false; });
    connect(picZ, &LenteZoom::doppioClic, this, &QWidget::showMinimized);

    // Load.
    m_zoom = Lente::zoomValido(leggiNumero("Lentez", 4));
    // The platform's timers tick every 15 ms or so: a finer interval only burns processor time.
    tmrTimer = new QTimer(this);
    tmrTimer->setObjectName(QStringLiteral("tmrTimer"));
    tmrTimer->setInterval(15);
    connect(tmrTimer, &QTimer::timeout, this, &Zoom::AggiornaLente);
    const QScreen *s = QGuiApplication::primaryScreen();
    m_schermo = s ? s->geometry().size() : QSize(1024, 768);
    const QRectF predefinita = Lente::geometriaPredefinita(schermoTwips());
    QRectF g;
    g.setWidth(leggiNumero("Lentew", predefinita.width()));
    g.setHeight(leggiNumero("Lenteh", predefinita.height()));
    g.moveTop(leggiNumero("Lentey", (schermoTwips().height() - g.height()) / 2));
    g.moveLeft(leggiNumero("Lentex", predefinita.left()));
    applicaGeometriaTwips(g);
    tmrTimer->start();
}

QSizeF Zoom::schermoTwips() const
{
    return {Twips::fromPixelsX(m_schermo.width()), Twips::fromPixelsY(m_schermo.height())};
}

void Zoom::applicaGeometriaTwips(const QRectF &t)
{
    resize(std::max(40, Twips::toPixelsX(t.width())), std::max(30, Twips::toPixelsY(t.height())));
    move(Twips::toPixelsX(t.left()), Twips::toPixelsY(t.top()));
}

QRectF Zoom::geometriaTwips() const
{
    return {Twips::fromPixelsX(pos().x()), Twips::fromPixelsY(pos().y()), Twips::fromPixelsX(width()),
            Twips::fromPixelsY(height())};
}

void Zoom::ZoomReset(double ZoomValue)
{
    m_zoom = Lente::zoomValido(ZoomValue);
    AggiornaLente();
}

QString Zoom::messaggioRifiuto()
{
    return QStringLiteral("Il sistema grafico non consente di leggere lo schermo: "
                          "la lente non può ingrandirlo.");
}

void Zoom::AggiornaLente()
{
    const QPoint puntatore = QCursor::pos();
    if (puntatore == QPoint(0, 0))
        return;
    const QSize lente = picZ->size();
    if (lente.isEmpty())
        return;
    const QPoint origine = Lente::origineSorgente(puntatore, lente, m_zoom, m_schermo);
    const QSize sorgente = Lente::dimensioneSorgente(lente, m_zoom);
    const QPixmap pm = leggiSchermo(QRect(origine, sorgente));
    if (pm.isNull() || pm.size().isEmpty()) {
        picZ->mostraRifiuto(messaggioRifiuto());
        return;
    }
    picZ->mostraImmagine(pm.toImage(), Lente::testoZoom(m_zoom));
}

void Zoom::scelta(const QString &chiave)
{
    if (chiave == QLatin1String("exit")) {
        close();
        return;
    }
    if (const double z = Lente::zoomScelto(chiave); z > 0) {
        ZoomReset(z);
        AggiornaLente();
        return;
    }
    const QRectF prima = geometriaTwips();
    const QRectF dopo = Lente::geometriaScelta(chiave, prima, schermoTwips());
    if (dopo != prima)
        applicaGeometriaTwips(dopo);
    AggiornaLente();
}

void Zoom::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    picZ->setGeometry(0, 0, width(), height());
    Toolbar1->move(0, 0);
    ZoomReset(m_zoom);
}

void Zoom::closeEvent(QCloseEvent *event)
{
    const QRectF g = geometriaTwips();
    Principale::ScriviIni(kSezione, QStringLiteral("Lentex"), Vb::Str(Vb::roundHalfEven(g.left())));
    Principale::ScriviIni(kSezione, QStringLiteral("Lentey"), Vb::Str(Vb::roundHalfEven(g.top())));
    Principale::ScriviIni(kSezione, QStringLiteral("Lentew"), Vb::Str(Vb::roundHalfEven(g.width())));
    Principale::ScriviIni(kSezione, QStringLiteral("Lenteh"), Vb::Str(Vb::roundHalfEven(g.height())));
    Principale::ScriviIni(kSezione, QStringLiteral("Lentez"), Vb::Str(m_zoom));
    tmrTimer->stop();
    QWidget::closeEvent(event);
}

void Zoom::keyPressEvent(QKeyEvent *event)
{
    if (!TastoAiuto(event, QStringLiteral("guida-in-linea-cerulvane/utility/lente-orologio-223")))
        QWidget::keyPressEvent(event);
}

Zoom::Cattura Zoom::impostaCattura(Cattura c)
{
    Cattura prima = std::move(cattura());
    cattura() = std::move(c);
    return prima;
}

Zoom *ApriLente(QWidget *owner, bool nuova)
{
    if (!nuova) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Zoom") && !w->testAttribute(Qt::WA_WState_Hidden))
                return qobject_cast<Zoom *>(w);
        }
    }
    auto *z = new Zoom(owner);
    z->setAttribute(Qt::WA_DeleteOnClose);
    z->show();
    return z;
}
