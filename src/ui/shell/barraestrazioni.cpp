#include "barraestrazioni.h"

#include "icone.h"
#include "strisciaprogresso.h"

#include <archives/cl_archivio.h>
#include <core/impostazioni.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

QColor colore(std::uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// The polygon marks, as pixel offsets inside a 20-pixel slot.
const std::vector<QPoint> &poligono(int gioco)
{
    static const std::vector<QPoint> sup = {{4, 0}, {16, 0}, {10, 6}, {16, 2}, {18, 6}, {16, 10}, {10, 6},
                                            {15, 12}, {5, 12}, {10, 6}, {4, 2}, {2, 6}, {4, 10}, {10, 6}};
    static const std::vector<QPoint> casa = {{2, 10}, {2, 4}, {8, 1}, {14, 4}, {14, 10}};
    static const std::vector<QPoint> stella = {{10, 1}, {14, 10}, {5, 4}, {15, 4}, {6, 10}};
    static const std::vector<QPoint> nessuno;
    switch (gioco) {
    case 1: return sup;
    case 4: return casa;
    case 6: return stella;
    default: return nessuno;
    }
}

} // namespace

// ---- PicEstremi -----------------------------------------------------------------------

PicEstremi::PicEstremi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picEstremi"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumHeight(Twips::toPixelsY(195));
}

double PicEstremi::larghezzaTwips() const
{
    return Vb::roundHalfEven(Twips::fromPixelsX(width()) - 10);
}

double PicEstremi::altezzaTwips() const
{
    return Vb::roundHalfEven(Twips::fromPixelsY(height()) - 10);
}

void PicEstremi::stopBarraEstr()
{
    if (m_modo != LogicaBarra::Nessuno || cursor().shape() != Qt::ArrowCursor) {
        unsetCursor();
        m_modo = LogicaBarra::Nessuno;
    }
}

void PicEstremi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    cl_archivio *a = archivio ? archivio() : nullptr;
    if (!a)
        return;
    const int g = gioco ? gioco() : 0;
    const LogicaBarra::Intervallo i = LogicaBarra::intervallo(*a);
    const double w = larghezzaTwips();
    const double h = altezzaTwips();
    const double s = LogicaBarra::scala(w, i.n);
    const double tx = Twips::perPixelX();
    const double ty = Twips::perPixelY();
    // Work in twips.
    p.scale(1.0 / tx, 1.0 / ty);
    const LogicaBarra::ColoriGioco col = LogicaBarra::colori(g);
    const bool parziale = i.parziale();
    const QRectF box(QPointF((i.ini - 1) * s, 0), QPointF(i.fin * s, h));
    p.fillRect(box, colore(parziale ? col.parziale : col.pieno));
    const QColor segni = colore(parziale ? col.segniParziale : col.segniPieno);
    if (g == 2) {
        p.fillRect(QRectF(QPointF((i.ini - 1) * s, h / 2 + 5), QPointF(i.fin * s, 2 * h)), segni);
    } else if (g == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int k : LogicaBarra::cerchiSiVinceTutto(i))
            p.drawEllipse(QPointF((k - 1) * s + 50, h / 2), h / 4, h / 4);
    } else if (!poligono(g).empty()) {
        p.save();
        p.resetTransform();
        p.setPen(Qt::NoPen);
        p.setBrush(segni);
        for (int k : LogicaBarra::slotSegni(i, s, tx)) {
            QPolygon poly;
            for (const QPoint &pt : poligono(g))
                poly << QPoint(20 * k + pt.x(), pt.y());
            p.drawPolygon(poly, Qt::WindingFill);
        }
        p.restore();
    }
    if (decenni) {
        p.setPen(QPen(colore(LogicaBarra::kColoreDecennio), 0));
        for (int k : LogicaBarra::lineeDecennio(*a))
            p.drawLine(QPointF(k * s, 0), QPointF(k * s, h));
    }
    p.setPen(QPen(colore(LogicaBarra::kColoreBordo), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

void PicEstremi::mouseMoveEvent(QMouseEvent *event)
{
    cl_archivio *a = archivio ? archivio() : nullptr;
    if (!a)
        return;
    const double x = Twips::fromPixelsX(event->position().x());
    const double y = Twips::fromPixelsY(event->position().y());
    const LogicaBarra::Intervallo i = LogicaBarra::intervallo(*a);
    const double w = larghezzaTwips();
    const double h = altezzaTwips();
    const double s = LogicaBarra::scala(w, i.n);
    if (event->buttons() == Qt::NoButton) {
        const LogicaBarra::Modo m = LogicaBarra::modoSopra(x, s, i.ini, i.fin);
        if (m == LogicaBarra::Centro && m_modo != LogicaBarra::Centro)
            m_presa = {int(Vb::roundHalfEven(x)), i.ini, i.fin};
        m_modo = m;
        switch (m) {
        case LogicaBarra::BordoIniziale:
        case LogicaBarra::BordoFinale: setCursor(Qt::SizeHorCursor); break;
        case LogicaBarra::Centro: setCursor(Qt::SizeAllCursor); break;
        case LogicaBarra::Nessuno: unsetCursor(); break;
        }
        return;
    }
    if (event->buttons() != Qt::LeftButton || m_modo == LogicaBarra::Nessuno)
        return;
    const LogicaBarra::Trascinamento t = LogicaBarra::trascina(m_modo, x, y, w, h, s, i, m_presa);
    if (t.ferma) {
        stopBarraEstr();
    } else {
        a->iniric = t.ini;
        a->finric = t.fin;
    }
    a->resettaAmbiTerni();
    emit intervalloCambiato();
}

void PicEstremi::mousePressEvent(QMouseEvent *event)
{
    m_premuto = event->button() == Qt::LeftButton;
    if (m_modo == LogicaBarra::Centro && archivio && archivio()) {
        // The drag measures from where the button went down.
        const cl_archivio *a = archivio();
        m_presa = {int(Vb::roundHalfEven(Twips::fromPixelsX(event->position().x()))), a->iniric, a->finric};
    }
}

void PicEstremi::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_premuto && event->button() == Qt::LeftButton && m_modo == LogicaBarra::Nessuno
        && rect().contains(event->position().toPoint()))
        emit cliccato();
    m_premuto = false;
}

// ---- BarraEstrazioni ------------------------------------------------------------------

BarraEstrazioni::BarraEstrazioni(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedHeight(qMax(Twips::toPixelsY(420), 30));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(2, 1, 2, 1);
    l->setSpacing(3);

    tipog1 = new tipog(this);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    tipog1->setFixedSize(34, 28);
    l->addWidget(tipog1);

    auto freccia = [this](int i) {
        auto *img = new QLabel(this);
        img->setObjectName(QStringLiteral("Image2(%1)").arg(i));
        img->setPixmap(IconeShell::freccia(i % 2 == 1, false));
        img->setFixedSize(14, 14);
        img->installEventFilter(this);
        img->setMouseTracking(true);
        Image2[std::size_t(i)] = img;
        return img;
    };
    auto pulsante = [this](const char *nome) {
        auto *b = new vqButtons_H(this);
        b->setObjectName(QLatin1String(nome));
        QFont f = b->font();
        f.setFamily(QStringLiteral("Tahoma"));
        b->setFont(f);
        // The widest caption: a draw number and its date with the hour (the WinForLife's).
        const int testo = b->fontMetrics().horizontalAdvance(QStringLiteral("000000 - 00/00/00 00:00")) + 16;
        b->setFixedSize(qMax(Twips::toPixelsX(1575), testo), 22);
        return b;
    };
    l->addWidget(freccia(0));
    lblini = pulsante("lblini");
    lblini->installEventFilter(this);
    l->addWidget(lblini);
    l->addWidget(freccia(1));

    m_centro = new QWidget(this);
    m_centro->setObjectName(QStringLiteral("Frame3"));
    picEstremi = new PicEstremi(m_centro);
    pb = new StrisciaProgresso(m_centro);
    l->addWidget(m_centro, 1);

    l->addWidget(freccia(2));
    lblfin = pulsante("lblfin");
    l->addWidget(lblfin);
    l->addWidget(freccia(3));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(17, 15);
    l->addWidget(Image1);

    picEstremi->archivio = [this] { return archivio ? archivio() : nullptr; };
    picEstremi->gioco = [this] { return tipog1->gioco(); };
    connect(picEstremi, &PicEstremi::intervalloCambiato, this, &BarraEstrazioni::intervalloCambiato);
    connect(picEstremi, &PicEstremi::cliccato, this, &BarraEstrazioni::chiestiParametri);
    connect(lblini, &vqButtons_H::Click, this, &BarraEstrazioni::chiestiParametri);
    connect(lblfin, &vqButtons_H::Click, this, &BarraEstrazioni::chiestiParametri);
    m_centro->installEventFilter(this);
    installEventFilter(this);
    setMouseTracking(true);
}

void BarraEstrazioni::disponi()
{
    // The strip and the picture share the middle: the strip 255 twips high from the top
    // 150 of the bar, the picture 40 twips inside it.
    const QRect r = m_centro->rect();
    const int hStrip = qMin(r.height(), qMax(Twips::toPixelsY(255), 17));
    const int y = (r.height() - hStrip) / 2;
    pb->setGeometry(0, y, r.width(), hStrip);
    const int dx = Twips::toPixelsX(40);
    const int hPic = qMax(Twips::toPixelsY(195), 13);
    picEstremi->setGeometry(dx, (r.height() - hPic) / 2, qMax(1, r.width() - 2 * dx), hPic);
}

void BarraEstrazioni::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    disponi();
}

void BarraEstrazioni::ridisegna()
{
    disponi();
    picEstremi->decenni = Vb::Val(Principale::LeggiIni(QStringLiteral("Interfaccia"),
                                                        QStringLiteral("BarraEstrazioniDiv"),
                                                        QStringLiteral("0"))) == 1;
    cl_archivio *a = archivio ? archivio() : nullptr;
    if (!a) {
        lblini->setCaption(QString());
        lblfin->setCaption(QString());
        picEstremi->setToolTip(QString());
        picEstremi->update();
        return;
    }
    picEstremi->setToolTip(LogicaBarra::tooltipEstremi(*a));
    lblini->setCaption(LogicaBarra::didascaliaEstremo(*a, a->iniric));
    lblfin->setCaption(LogicaBarra::didascaliaEstremo(*a, a->finric));
    picEstremi->update();
}

void BarraEstrazioni::freccia(int i, int passo)
{
    cl_archivio *a = archivio ? archivio() : nullptr;
    if (!a)
        return;
    const LogicaBarra::Estremi e = LogicaBarra::freccia(i, passo, LogicaBarra::intervallo(*a));
    a->iniric = e.ini;
    a->finric = e.fin;
    a->resettaAmbiTerni();
    emit intervalloCambiato();
}

bool BarraEstrazioni::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 4; ++i) {
        if (watched != Image2[std::size_t(i)])
            continue;
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *me = static_cast<QMouseEvent *>(event);
            Image2[std::size_t(i)]->setPixmap(IconeShell::freccia(i % 2 == 1, true));
            Image2[std::size_t(i)]->repaint();
            freccia(i, me->button() == Qt::LeftButton ? 1 : 10);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            Image2[std::size_t(i)]->setPixmap(IconeShell::freccia(i % 2 == 1, false));
            return true;
        }
    }
    if (watched == lblini && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        emit chiestiPreset(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    if (event->type() == QEvent::MouseMove && watched != picEstremi)
        picEstremi->stopBarraEstr();
    return QWidget::eventFilter(watched, event);
}
