#include "barraintera.h"

#include <QEvent>
#include <QLayout>
#include <QMetaObject>
#include <QToolBar>

namespace BarraIntera {
namespace {

// The name that marks the bar's keeper (a class without its own meta-object cannot be found
// by type).
const QString kNome = QStringLiteral("BarraIntera");

// The width the bar needs to show every shown action, recomputed at each change of them.
class Larghezza : public QObject
{
public:
    explicit Larghezza(QToolBar &barra) : QObject(&barra), m_barra(barra)
    {
        setObjectName(kNome);
        barra.installEventFilter(this);
        aggiorna();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // The bar lays out the change after this filter: measured on the next turn.
            QMetaObject::invokeMethod(this, [this] { aggiorna(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void aggiorna()
    {
        // The hint covers every shown button; the minimum is released first, or the hint
        // would never shrink.
        m_barra.setMinimumWidth(0);
        if (m_barra.layout())
            m_barra.layout()->invalidate();
        m_barra.setMinimumWidth(m_barra.sizeHint().width());
    }

    QToolBar &m_barra;
};

} // namespace

void mantieni(QToolBar &barra)
{
    if (!barra.findChild<QObject *>(kNome, Qt::FindDirectChildrenOnly))
        new Larghezza(barra);
}

} // namespace BarraIntera
