// The first shown top-level window of kind T whose title starts with the given text (any
// title when empty), or null; and the first window of kind T that an action opens.
#pragma once

#include <QApplication>
#include <QSet>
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

// The first top-level window of kind T that was not there before apri() ran, or null.
template <typename T, typename Apri>
T *finestraNuova(Apri &&apri)
{
    const QWidgetList prima = QApplication::topLevelWidgets();
    const QSet<QWidget *> gia(prima.begin(), prima.end());
    apri();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<T *>(w); f && !gia.contains(w))
            return f;
    return nullptr;
}
