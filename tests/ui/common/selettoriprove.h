// Helpers of the selector and dialog tests: mouse and key input, captured
// messages and pictures of the widgets.
#pragma once

#include "support/catturaavvisi.h"
#include "support/fotografie.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace Prove {

// Press and release of a mouse button at a point of a widget (its centre by default).
inline void clicca(QWidget *w, QPoint p = QPoint(-1, -1), Qt::MouseButton b = Qt::LeftButton)
{
    if (p.x() < 0)
        p = w->rect().center();
    const QPointF g = w->mapToGlobal(QPointF(p));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), g, b, b, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), g, b, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Press and release of one key.
inline void tasto(QWidget *w, int key, const QString &testo = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &release);
}

// Types the characters of a text one by one.
inline void scrivi(QWidget *w, const QString &testo)
{
    for (QChar c : testo)
        tasto(w, c.toUpper().unicode(), QString(c));
}

// Saves a picture of the widget when CERULVANE_SCREENSHOTS names a folder.
inline void fotografa(QWidget *w, const QString &nome)
{
    Fotografie::aRichiesta(*w, nome + QStringLiteral(".png"));
}

// The language file of a fresh data folder, and the messages shown meanwhile.
using Ambiente = CatturaAvvisi;

} // namespace Prove
