// What of a window's content does not show whole, for the window tests that open a window at
// its default size: a child outside the window, a label or option narrower than its text, a
// toolbar hiding buttons, a grid cell whose text is wider than its column.
#pragma once

#include "celletagliate.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

// As celleTagliate, a run of neighbouring cells of a row with the same text taken as one
// cell over their columns (a caption over the columns of a wheel).
inline QStringList celleTagliateUnite(const FlexGrid &g, int righe)
{
    const QFontMetrics fm(g.font());
    QStringList tagliate;
    for (int r = 0; r < std::min(righe, g.Rows()); ++r) {
        for (int c = 0; c < g.Cols();) {
            const QString testo = g.TextMatrix(r, c);
            int larghezza = 0, fine = c;
            for (; fine < g.Cols() && g.TextMatrix(r, fine) == testo; ++fine)
                larghezza += Twips::toPixelsX(g.ColWidth(fine));
            if (fm.horizontalAdvance(testo) > larghezza)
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

// What of the window's content does not show whole, one line for each fault.
inline QStringList contenutoTagliato(QWidget &finestra)
{
    QStringList r;
    const QRect dentro = finestra.rect();
    for (QWidget *c : finestra.findChildren<QWidget *>()) {
        if (c->isWindow() || !c->isVisibleTo(&finestra) || scorre(c, &finestra))
            continue;
        const QString nome = QString::fromLatin1(c->metaObject()->className()) + QLatin1Char(' ') + c->objectName();
        const QRect g(c->mapTo(&finestra, QPoint(0, 0)), c->size());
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
            for (const QString &cella : celleTagliateUnite(*g, 60))
                r << nome + QStringLiteral(" cell ") + cella;
    }
    return r;
}

