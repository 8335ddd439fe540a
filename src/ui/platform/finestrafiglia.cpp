#include "finestrafiglia.h"

#include "disposizione.h"
#include "serviziui.h"
#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

FinestraFiglia::FinestraFiglia(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

QMdiArea *FinestraFiglia::areaMdi()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("kvmain"))
            return w->findChild<QMdiArea *>();
    }
    return nullptr;
}

void FinestraFiglia::carica()
{
    if (m_sub || parentWidget())
        return;
    if (QMdiArea *area = areaMdi()) {
        const QSize size = this->size();
        m_sub = area->addSubWindow(this);
        m_sub->setAttribute(Qt::WA_DeleteOnClose);
        // The frame adds the title bar and the borders around the window's own size.
        const QMargins m = m_sub->layout() ? m_sub->layout()->contentsMargins() : QMargins();
        m_sub->resize(size.grownBy(m));
        m_sub->hide();
    }
}

QWidget *FinestraFiglia::cornice() const
{
    return m_sub ? static_cast<QWidget *>(m_sub) : const_cast<FinestraFiglia *>(this);
}

int FinestraFiglia::Top() const { return int(Twips::fromPixelsY(cornice()->y())); }
int FinestraFiglia::Left() const { return int(Twips::fromPixelsX(cornice()->x())); }
int FinestraFiglia::Width() const { return int(Twips::fromPixelsX(cornice()->frameGeometry().width())); }
int FinestraFiglia::Height() const { return int(Twips::fromPixelsY(cornice()->frameGeometry().height())); }

void FinestraFiglia::setTop(int twips) { cornice()->move(cornice()->x(), Twips::toPixelsY(twips)); }
void FinestraFiglia::setLeft(int twips) { cornice()->move(Twips::toPixelsX(twips), cornice()->y()); }

void FinestraFiglia::setWidth(int twips)
{
    QWidget *c = cornice();
    const int extra = c->frameGeometry().width() - c->width();
    c->resize(std::max(1, Twips::toPixelsX(twips) - extra), c->height());
}

void FinestraFiglia::setHeight(int twips)
{
    QWidget *c = cornice();
    const int extra = c->frameGeometry().height() - c->height();
    c->resize(c->width(), std::max(1, Twips::toPixelsY(twips) - extra));
}

void FinestraFiglia::cresciFinoAlMinimo()
{
    if (layout())
        layout()->activate();
    QWidget *c = cornice();
    if (c->isMaximized() || c->isMinimized())
        return;
    // The frame (title bar and borders) stays around the grown window.
    const QSize nuova = c->size() + (size().expandedTo(minimumSizeHint()) - size());
    if (nuova == c->size())
        return;
    c->resize(nuova);
    if (m_sub)
        Disposizione::portaDentro(*m_sub);
}

int FinestraFiglia::WindowState() const
{
    const Qt::WindowStates s = cornice()->windowState();
    if (s & Qt::WindowMinimized)
        return 1;
    if (s & Qt::WindowMaximized)
        return 2;
    return 0;
}

void FinestraFiglia::setWindowState(int state)
{
    cornice()->setWindowState(state == 1 ? Qt::WindowMinimized
                                         : (state == 2 ? Qt::WindowMaximized : Qt::WindowNoState));
}

void FinestraFiglia::Show()
{
    carica();
    if (m_sub) {
        m_sub->show();
        QWidget::show();
        // Placed by the area (or by the window itself), it is kept wholly inside the area.
        Disposizione::portaDentro(*m_sub);
    } else {
        show();
    }
}

void FinestraFiglia::centra()
{
    QWidget *c = cornice();
    QRect within;
    if (m_sub && m_sub->mdiArea())
        within = m_sub->mdiArea()->viewport()->rect();
    else if (const QScreen *s = screen())
        within = s->availableGeometry();
    if (within.isEmpty())
        return;
    const QSize f = c->frameGeometry().size();
    c->move(within.x() + (within.width() - f.width()) / 2,
            within.y() + (within.height() - f.height()) / 2);
}

void FinestraFiglia::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        if (!paginahelp.isEmpty())
            ServiziUi::apriAiuto(paginahelp);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
