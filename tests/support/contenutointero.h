// What of a window's content does not show whole, for the window tests that open a window at
// its default size: a child outside the window or under a sibling, a control without size or
// smaller than its layout asks, a label or option narrower than its text, a toolbar hiding
// buttons, a grid cell whose text is wider than its column, a grid scrolled off its first row
// or column.
#pragma once

#include "celletagliate.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTabWidget>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

// As celleTagliate on the columns as they show, a run of neighbouring cells of a row with the
// same text taken as one cell over their columns (a caption over the columns of a wheel);
// hidden columns left out.
inline QStringList celleTagliateUnite(const FlexGrid &g, int righe)
{
    const QFontMetrics fm(g.font());
    QStringList tagliate;
    for (int r = 0; r < std::min(righe, g.Rows()); ++r) {
        for (int c = 0; c < g.Cols();) {
            const QString testo = g.TextMatrix(r, c);
            int larghezza = 0, fine = c;
            for (; fine < g.Cols() && g.TextMatrix(r, fine) == testo; ++fine)
                larghezza += g.isColumnHidden(fine) ? 0 : g.columnWidth(fine);
            // A wrapping grid breaks the text at its spaces.
            int serve = 0;
            const QStringList parole = g.wordWrap() ? testo.split(QLatin1Char(' '))
                                                    : QStringList{testo};
            for (const QString &parola : parole)
                serve = std::max(serve, fm.horizontalAdvance(parola));
            if (larghezza > 0 && serve > larghezza)
                tagliate << QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(testo);
            c = fine;
        }
    }
    return tagliate;
}

// Inside the viewport of a scroll area (a grid's cells, a list's items): it scrolls.
inline bool scorre(const QWidget *w, const QWidget *finestra)
{
    for (const QWidget *p = w->parentWidget(); p && p != finestra; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    }
    return false;
}

// The first row and column a player scrolls from (the first ones below the fixed rows and
// right of the fixed columns) start where the fixed part ends: the grid shows them.
inline QStringList inizioFuoriVista(const FlexGrid &g)
{
    QStringList r;
    if (g.FixedRows() < g.Rows()) {
        int fisse = 0;
        for (int i = 0; i < g.FixedRows(); ++i)
            fisse += g.rowHeight(i);
        if (g.rowViewportPosition(g.FixedRows()) < fisse)
            r << QStringLiteral(" first row %1 under the fixed rows or scrolled off: at %2, "
                                "fixed rows %3 high")
                     .arg(g.FixedRows()).arg(g.rowViewportPosition(g.FixedRows())).arg(fisse);
    }
    if (g.FixedCols() < g.Cols()) {
        int fisse = 0;
        for (int i = 0; i < g.FixedCols(); ++i)
            fisse += g.columnWidth(i);
        if (g.columnViewportPosition(g.FixedCols()) < fisse)
            r << QStringLiteral(" first column %1 behind the fixed columns or scrolled off: at %2, "
                                "fixed columns %3 wide")
                     .arg(g.FixedCols()).arg(g.columnViewportPosition(g.FixedCols())).arg(fisse);
    }
    return r;
}

// Children of a compound control (tabs, toolbars, spin boxes, splitters) lie over one another
// by the control's own design; siblings elsewhere must not.
inline bool figliComposti(const QWidget *padre)
{
    return qobject_cast<const QTabWidget *>(padre) || qobject_cast<const QToolBar *>(padre)
        || qobject_cast<const QAbstractSpinBox *>(padre) || qobject_cast<const QComboBox *>(padre)
        || qobject_cast<const QSplitter *>(padre) || qobject_cast<const QMdiSubWindow *>(padre);
}

// A visible sibling of `c` that lies over it by more than a border's pixel, "" when none.
inline QString fratelloSopra(const QWidget *c, const QWidget *finestra)
{
    const QWidget *padre = c->parentWidget();
    if (!padre || figliComposti(padre))
        return {};
    const QObjectList &fratelli = padre->children();
    for (qsizetype i = fratelli.indexOf(c) + 1; i < fratelli.size(); ++i) {
        auto *f = qobject_cast<const QWidget *>(fratelli[i]);
        if (!f || f->isWindow() || !f->isVisibleTo(finestra))
            continue;
        const QRect comune = c->geometry().intersected(f->geometry());
        if (comune.width() > 2 && comune.height() > 2)
            return QString::fromLatin1(f->metaObject()->className()) + QLatin1Char(' ')
                + f->objectName();
    }
    return {};
}

// "640x480".
inline QString misura(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// What of the window's content does not show whole, one line for each fault.
inline QStringList contenutoTagliato(QWidget &finestra)
{
    QStringList r;
    const QRect dentro = finestra.rect();
    const QLayout *lf = finestra.layout();
    if (lf && (finestra.width() < lf->minimumSize().width()
               || finestra.height() < lf->minimumSize().height()))
        r << QStringLiteral("the window smaller than its content: ") + misura(finestra.size())
                 + QStringLiteral(" < ") + misura(lf->minimumSize());
    for (QWidget *c : finestra.findChildren<QWidget *>()) {
        if (c->isWindow() || !c->isVisibleTo(&finestra) || scorre(c, &finestra))
            continue;
        const QString nome = QString::fromLatin1(c->metaObject()->className()) + QLatin1Char(' ') + c->objectName();
        const QRect g(c->mapTo(&finestra, QPoint(0, 0)), c->size());
        if (c->width() <= 0 || c->height() <= 0)
            r << nome + QStringLiteral(" without size: %1x%2").arg(c->width()).arg(c->height());
        if (const QString f = fratelloSopra(c, &finestra); !f.isEmpty())
            r << nome + QStringLiteral(" and ") + f + QStringLiteral(" lie over one another");
        if (QLayout *l = c->layout(); l && !figliComposti(c)
            && (c->width() < l->minimumSize().width() || c->height() < l->minimumSize().height()))
            r << nome + QStringLiteral(" smaller than its content: ") + misura(c->size())
                     + QStringLiteral(" < ") + misura(l->minimumSize());
        if (!dentro.contains(g))
            r << nome + QStringLiteral(" outside the window: %1,%2 %3x%4 in %5x%6")
                              .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(dentro.width()).arg(dentro.height());
        if (auto *l = qobject_cast<QLabel *>(c); l && !l->wordWrap() && !l->text().isEmpty()
                                                  && l->width() < l->minimumSizeHint().width())
            r << nome + QStringLiteral(" \"%1\" narrower than its text: %2 < %3")
                              .arg(l->text()).arg(l->width()).arg(l->minimumSizeHint().width());
        if ((qobject_cast<QRadioButton *>(c) || qobject_cast<QCheckBox *>(c)) && c->width() < c->sizeHint().width())
            r << nome + QStringLiteral(" \"%1\" narrower than its text: %2 < %3")
                              .arg(static_cast<QAbstractButton *>(c)->text()).arg(c->width()).arg(c->sizeHint().width());
        if (auto *t = qobject_cast<QToolBar *>(c); t && t->orientation() == Qt::Horizontal
                                                    && t->width() < t->sizeHint().width())
            r << nome + QStringLiteral(" hides buttons: %1 < %2").arg(t->width()).arg(t->sizeHint().width());
        if (auto *g = qobject_cast<FlexGrid *>(c))
        {
            for (const QString &cella : celleTagliateUnite(*g, 60))
                r << nome + QStringLiteral(" cell ") + cella;
            for (const QString &fuori : inizioFuoriVista(*g))
                r << nome + fuori;
        }
    }
    return r;
}

