// For the shell tests that choose every item of the main window's menus: the leaf items.
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>

namespace VociMenu {

// The leaf items of a menu and its submenus, in menu order (separators and hidden items left out).
inline void foglie(const QMenu *m, QList<QAction *> *out)
{
    for (QAction *a : m->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        if (a->menu())
            foglie(a->menu(), out);
        else
            *out << a;
    }
}

} // namespace VociMenu
