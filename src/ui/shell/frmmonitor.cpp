#include "frmmonitor.h"

#include <controls/cvcaption.h>
#include <controls/vqbuttons_h.h>
#include <platform/larghezzatitolo.h>
#include <shell/monitorsistema.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace mss = modSystemMonitorSupport;

BarraPercento::BarraPercento(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(160, 20);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarraPercento::imposta(double percento)
{
    m_valore = percento;
    update();
}

void BarraPercento::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect interno = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const double quota = std::clamp(m_valore, 0.0, 100.0);
    const int larghezza = int(quota * interno.width() / 100.0);
    if (larghezza > 0)
        p.fillRect(QRect(interno.topLeft(), QSize(larghezza, interno.height())), QColor(0, 255, 255));
    p.setPen(Qt::black);
    p.drawText(interno.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, mss::TestoPercento(m_valore));
}

frmMonitor::frmMonitor(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint
                          | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmMonitor"));
    setWindowTitle(QStringLiteral("Cerulvane - Monitor di Sistema"));
    const char *didascalie[3] = {"Memoria fisica disponibile:", "Memoria fisica totale:", "Carico CPU:"};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(didascalie[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        Label2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = Label2[i]->font();
        f.setBold(true);
        Label2[i]->setFont(f);
        // Room for the largest figures, so that the window keeps its size.
        Label2[i]->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("99.999.999 Mb")) + 4);
    }
    Picture1 = new BarraPercento(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new BarraPercento(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    CvCaption1 = new CvCaption(this);
    CvCaption1->setObjectName(QStringLiteral("CvCaption1"));
    cmdOk = new vqButtons_H(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setToolTipText(QStringLiteral("Chiudi la finestra di informazioni"));
    cmdOk->setPictureId(2406);
    cmdOk->setMinimumSize(90, 28);
    connect(cmdOk, &vqButtons_H::Click, this, &QWidget::close);

    auto *g = new QGridLayout;
    g->addWidget(Label1[2], 0, 0);
    g->addWidget(Label2[2], 0, 1);
    g->addWidget(Picture2, 1, 0, 1, 2);
    g->addItem(new QSpacerItem(0, 8), 2, 0);
    // The memory bar shows the memory in use, a share of the total: it sits under the total,
    // as the load's bar sits under the load, not under the free memory.
    g->addWidget(Label1[0], 3, 0);
    g->addWidget(Label2[0], 3, 1);
    g->addWidget(Label1[1], 4, 0);
    g->addWidget(Label2[1], 4, 1);
    g->addWidget(Picture1, 5, 0, 1, 2);
    g->setColumnStretch(1, 1);
    auto *basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(cmdOk);
    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(CvCaption1);
    v->addLayout(basso);
    v->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the whole caption.
    const QMargins m = v->contentsMargins();
    CvCaption1->setMinimumWidth(LarghezzaTitolo::minima(*this) - m.left() - m.right());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &frmMonitor::aggiorna);
    Timer1->start();
}

void frmMonitor::aggiorna()
{
    mss::InfoMemoria m;
    mss::LeggiMemoria(m);
    mostra(m, mss::CaricoCpu());
}

void frmMonitor::mostra(const mss::InfoMemoria &m, double carico)
{
    Label2[0]->setText(mss::TestoMb(m.liberaFisica));
    Label2[1]->setText(mss::TestoMb(m.totaleFisica));
    Label2[2]->setText(mss::TestoPercento(carico));
    Picture1->imposta(m.usoFisica);
    Picture2->imposta(carico);
}

frmMonitor *ApriMonitorSistema(QWidget *owner)
{
    auto *f = new frmMonitor(owner);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->aggiorna();
    f->show();
    // In the middle of the program's window (or of the screen), clear of its menu bar, and
    // whole on the screen.
    const QRect schermo = f->screen() ? f->screen()->availableGeometry() : QRect();
    const QRect sopra = owner ? owner->frameGeometry() : schermo;
    const QSize cornice = f->frameGeometry().size();
    QPoint p = sopra.center() - QPoint(cornice.width() / 2, cornice.height() / 2);
    if (!schermo.isEmpty()) {
        p.setX(std::clamp(p.x(), schermo.left(), std::max(schermo.left(), schermo.right() + 1 - cornice.width())));
        p.setY(std::clamp(p.y(), schermo.top(), std::max(schermo.top(), schermo.bottom() + 1 - cornice.height())));
    }
    if (!sopra.isEmpty())
        f->move(p);
    return f;
}
