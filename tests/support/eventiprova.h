// Mouse events and key presses sent straight to a widget, and a short wait for the events they post.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace EventiProva {

inline void sendMouse(QWidget *w, QEvent::Type t, Qt::MouseButton b, const QPoint &pos)
{
    QMouseEvent e(t, QPointF(pos), QPointF(w->mapToGlobal(pos)), b,
                  t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void mousePress(QWidget *w, Qt::MouseButton b, const QPoint &pos)
{
    sendMouse(w, QEvent::MouseButtonPress, b, pos);
}
inline void mouseRelease(QWidget *w, Qt::MouseButton b, const QPoint &pos)
{
    sendMouse(w, QEvent::MouseButtonRelease, b, pos);
}
inline void mouseClick(QWidget *w, Qt::MouseButton b, const QPoint &pos = QPoint(3, 3))
{
    mousePress(w, b, pos);
    mouseRelease(w, b, pos);
}
inline void keyPress(QWidget *w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace EventiProva
