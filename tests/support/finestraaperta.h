// The first shown top-level window of kind T whose title starts with the given text (any
// title when empty), or null.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

template <typename T>
T *finestraAperta(const QString &inizioTitolo = QString())
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<T *>(w); f && f->windowTitle().startsWith(inizioTitolo))
            return f;
    return nullptr;
}
