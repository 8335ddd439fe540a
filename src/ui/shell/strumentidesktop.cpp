#include "strumentidesktop.h"

#include "barraestrazioni.h"
#include "barraruote.h"
#include "frmclock.h"
#include "gestorenote.h"
#include "kvmain.h"
#include "lunabarra.h"

#include <core/documenti.h>
#include <core/impostazioni.h>
#include <platform/vbnumerics.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace {

// The online indicator: a small globe, green when connected, grey otherwise.
QPixmap indicatore(bool online, const QSize &dim)
{
    QPixmap pm(dim);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = std::min(dim.width(), dim.height()) - 2;
    const QRectF r((dim.width() - d) / 2, (dim.height() - d) / 2, d, d);
    p.setPen(QPen(online ? QColor(0, 110, 0) : QColor(110, 110, 110), 1));
    p.setBrush(online ? QColor(60, 190, 60) : QColor(190, 190, 190));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(d * 0.3, 0, -d * 0.3, 0));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    return pm;
}

void aggiornaOnline(kvmain &finestra)
{
    QLabel *img = finestra.barra() ? finestra.barra()->Image1 : nullptr;
    if (!img)
        return;
    const bool online = Principale::InternetConnesso();
    const QString tip = online ? QStringLiteral("Online") : QStringLiteral("Offline");
    if (img->toolTip() == tip && !img->pixmap().isNull())
        return;
    img->setPixmap(indicatore(online, img->size()));
    img->setToolTip(tip);
}

} // namespace

frmclock *OrologioAperto()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *c = qobject_cast<frmclock *>(w); c && !c->testAttribute(Qt::WA_WState_Hidden))
            return c;
    }
    return nullptr;
}

void InstallaStrumentiDesktop(kvmain &finestra)
{
    if (GestoreNote::di(finestra))
        return; // already installed
    auto *note = new GestoreNote(finestra.area(), &finestra);
    kvmain *fin = &finestra;
    QObject::connect(note->timerNote(), &QTimer::timeout, &finestra, [fin] { aggiornaOnline(*fin); });
    aggiornaOnline(finestra);

    if (QAction *a = finestra.voce(QStringLiteral("mnuutility(7)"))) {
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, note, [note] { note->NuovaNota(); });
    }
    if (QToolButton *b = finestra.pulsanteToolbar(QStringLiteral("postit"))) {
        b->setEnabled(true);
        QObject::connect(b, &QToolButton::clicked, note, [note] { note->NuovaNota(); });
    }

    if (QAction *a = finestra.voce(QStringLiteral("mnuutility(15)"))) {
        a->setEnabled(true);
        a->setCheckable(true);
        a->setChecked(OrologioAperto() != nullptr);
        QObject::connect(a, &QAction::triggered, &finestra, [fin, a](bool spuntata) {
            if (!spuntata) {
                // Every open clock closes (and writes its place).
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (auto *c = qobject_cast<frmclock *>(w))
                        c->close();
                }
                a->setChecked(false);
                return;
            }
            auto *c = new frmclock(fin);
            // However the clock ends, the item loses its tick.
            QObject::connect(c, &QObject::destroyed, a, [a] {
                if (!OrologioAperto())
                    a->setChecked(false);
            });
            // The clock is a window of its own: it goes with the main window.
            QObject::connect(fin, &QObject::destroyed, c, &QWidget::close);
            c->show();
            a->setChecked(true);
        });
    }

    if (finestra.barraRuote() && finestra.barraRuote()->Image3)
        new LunaBarra(finestra.barraRuote()->Image3, &finestra);
}

void AvviaStrumentiDesktop(kvmain &finestra)
{
    if (Vb::Val(Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("Orologio"), QStringLiteral("0"))) > 0) {
        if (QAction *a = finestra.voce(QStringLiteral("mnuutility(15)")); a && a->isEnabled() && !a->isChecked())
            a->trigger();
    }
    if (GestoreNote *note = GestoreNote::di(finestra))
        note->LeggiNote();
}
