#include "finestrafiglia.h"

#include "disposizione.h"
#include "serviziui.h"
#include "twips.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <utility>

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

namespace {

// Whether a table shows any text (an empty grid waits for its run before it asks for room).
bool conTesti(const QTableView &t)
{
    const QAbstractItemModel *m = t.model();
    if (!m)
        return false;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (!m->data(m->index(r, c)).toString().isEmpty())
                return true;
    return false;
}

// How much a table grows to show every column and row whole, with room for its scroll bars.
QSize crescitaGriglia(const QTableView &g)
{
    const int bordo = 2 * g.frameWidth();
    const int larghezza = g.horizontalHeader()->length() + (g.verticalHeader()->isVisible() ? g.verticalHeader()->width() : 0)
        + bordo + g.verticalScrollBar()->sizeHint().width();
    const int altezza = g.verticalHeader()->length() + (g.horizontalHeader()->isVisible() ? g.horizontalHeader()->height() : 0)
        + bordo + g.horizontalScrollBar()->sizeHint().height();
    return QSize(std::max(0, larghezza - g.width()), std::max(0, altezza - g.height()));
}

} // namespace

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
    // Every window opens at least at the size its content asks for; the grid named by
    // apriAlContenuto shows whole as well.
    cresciAlContenuto(std::exchange(m_alContenuto, false) ? m_grigliaIntera.data() : nullptr);
    // The columns of its tables that hold texts show as well (the fixed parts of a grid are
    // its own business).
    for (const QTableView *t : findChildren<QTableView *>())
        if (!qobject_cast<const QTableView *>(t->parentWidget()) && conTesti(*t))
            allargaAlleColonne(*t);
}

void FinestraFiglia::apriAlContenuto(const QTableView *griglia)
{
    m_alContenuto = true;
    m_grigliaIntera = griglia;
}

QRect FinestraFiglia::spazio() const
{
    if (m_sub && m_sub->mdiArea())
        return m_sub->mdiArea()->viewport()->rect();
    if (const QScreen *s = cornice()->screen())
        return s->availableGeometry();
    return {};
}

void FinestraFiglia::ridimensiona(QSize voluta, const QRect &spazio)
{
    QWidget *c = cornice();
    // The frame (title bar and borders) stays around the grown window, which stays within
    // the area or the screen.
    const QSize cornicePiuFinestra = c->frameGeometry().size() - size();
    if (!spazio.isEmpty())
        voluta = voluta.boundedTo(spazio.size() - cornicePiuFinestra);
    voluta = voluta.expandedTo(size());
    const QSize nuova = c->size() + (voluta - size());
    if (nuova == c->size())
        return;
    c->resize(nuova);
    if (m_sub)
        Disposizione::portaDentro(*m_sub);
    else if (!spazio.isEmpty() && !spazio.contains(c->frameGeometry()))
        c->move(std::clamp(c->x(), spazio.left(), std::max(spazio.left(), spazio.right() + 1 - c->frameGeometry().width())),
                std::clamp(c->y(), spazio.top(), std::max(spazio.top(), spazio.bottom() + 1 - c->frameGeometry().height())));
}

void FinestraFiglia::cresciAlContenuto(const QTableView *griglia)
{
    if (layout())
        layout()->activate();
    QWidget *c = cornice();
    if (c->isMaximized() || c->isMinimized())
        return;
    QSize voluta = size().expandedTo(sizeHint()).expandedTo(minimumSizeHint());
    if (griglia != nullptr && griglia->isVisibleTo(this))
        voluta = voluta.expandedTo(size() + crescitaGriglia(*griglia));
    ridimensiona(voluta, spazio());
}

void FinestraFiglia::allargaAlleColonne(const QTableView &griglia)
{
    QWidget *c = cornice();
    if (!isVisible() || c->isMaximized() || c->isMinimized() || !griglia.isVisibleTo(this))
        return;
    ridimensiona(size() + QSize(crescitaGriglia(griglia).width(), 0), spazio());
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
