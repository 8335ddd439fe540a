#include "disposizione.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>

namespace Disposizione {
namespace {

const char *const kStrumento = "cerulvaneStrumento";

// The windows to arrange: documents on screen and not minimised, shown normal.
QList<QMdiSubWindow *> daDisporre(const QMdiArea &area)
{
    QList<QMdiSubWindow *> l;
    for (QMdiSubWindow *s : documenti(area)) {
        if (!s->isVisible() || s->isMinimized())
            continue;
        if (s->isMaximized())
            s->showNormal();
        l << s;
    }
    return l;
}

// How far each window of a cascade is below the one before: the height of its title bar.
int passoCascata(const QMdiSubWindow &s)
{
    const int barra = s.widget() ? s.widget()->y() : 0;
    return std::max(20, barra);
}

} // namespace

QRect dentro(const QRect &g, const QRect &area)
{
    if (area.isEmpty())
        return g;
    const int w = std::min(g.width(), area.width());
    const int h = std::min(g.height(), area.height());
    const int x = std::clamp(g.x(), area.x(), area.x() + area.width() - w);
    const int y = std::clamp(g.y(), area.y(), area.y() + area.height() - h);
    return QRect(x, y, w, h);
}

void segnaStrumento(QMdiSubWindow *s)
{
    if (s)
        s->setProperty(kStrumento, true);
}

bool strumento(const QMdiSubWindow *s)
{
    return s && s->property(kStrumento).toBool();
}

QList<QMdiSubWindow *> documenti(const QMdiArea &area)
{
    QList<QMdiSubWindow *> l;
    for (QMdiSubWindow *s : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!strumento(s))
            l << s;
    }
    return l;
}

void sovrapponi(QMdiArea &area)
{
    const QRect r = area.viewport()->rect();
    const QList<QMdiSubWindow *> l = daDisporre(area);
    QPoint p(0, 0);
    for (QMdiSubWindow *s : l) {
        const int passo = passoCascata(*s);
        // A window that would start too near the edges starts the cascade again.
        if (p.x() + 4 * passo > r.width() || p.y() + 4 * passo > r.height())
            p = QPoint(0, 0);
        const QSize d(std::max(s->minimumWidth(), std::min(s->width(), r.width() - p.x())),
                      std::max(s->minimumHeight(), std::min(s->height(), r.height() - p.y())));
        s->setGeometry(QRect(p, d));
        s->raise();
        p += QPoint(passo, passo);
    }
    if (!l.isEmpty())
        area.setActiveSubWindow(l.last());
}

void affianca(QMdiArea &area)
{
    const QRect r = area.viewport()->rect();
    const QList<QMdiSubWindow *> l = daDisporre(area);
    if (l.isEmpty() || r.isEmpty())
        return;
    const int n = int(l.size());
    const int colonne = int(std::ceil(std::sqrt(double(n))));
    const int righe = (n + colonne - 1) / colonne;
    for (int i = 0; i < n; ++i) {
        const int c = i % colonne, k = i / colonne;
        // The last row shares its width among the windows left.
        const int inRiga = k == righe - 1 ? n - k * colonne : colonne;
        const int x0 = r.width() * c / inRiga, x1 = r.width() * (c + 1) / inRiga;
        const int y0 = r.height() * k / righe, y1 = r.height() * (k + 1) / righe;
        l[i]->setGeometry(x0, y0, x1 - x0, y1 - y0);
    }
}

void riduciTutte(QMdiArea &area)
{
    for (QMdiSubWindow *s : documenti(area))
        s->showMinimized();
}

void disponiIcone(QMdiArea &area)
{
    int x = 0;
    for (QMdiSubWindow *s : documenti(area)) {
        if (!s->isMinimized())
            continue;
        s->move(x, area.viewport()->height() - s->height());
        x += s->width();
    }
}

void chiudiTutte(QMdiArea &area)
{
    for (QMdiSubWindow *s : documenti(area))
        s->close();
}

void portaDentro(QMdiSubWindow &s)
{
    const QMdiArea *area = s.mdiArea();
    if (!area || s.isMinimized() || s.isMaximized())
        return;
    const QRect r = area->viewport()->rect();
    const QRect g = dentro(s.geometry(), r);
    if (g != s.geometry())
        s.setGeometry(g);
}

void accanto(QMdiSubWindow &s, const QMdiSubWindow &rif)
{
    const QMdiArea *area = s.mdiArea();
    if (!area || area != rif.mdiArea() || s.isMinimized() || s.isMaximized())
        return;
    const QRect r = area->viewport()->rect();
    const QRect g = rif.geometry();
    for (const QPoint &p : {QPoint(g.right() + 1, g.top()), QPoint(g.left(), g.bottom() + 1)}) {
        const QRect posto(p, s.size());
        if (r.contains(posto)) {
            s.move(p);
            return;
        }
    }
}

} // namespace Disposizione
