// For the window tests: acting on the next modal window that shows, or on every one. A dialog's exec() runs its
// own event loop, so the action is set up before the dialog opens and looks for it every 10 ms.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace Modali {

// Runs `azione(T *)` once on the next visible modal window of type T (any window by default).
// It gives up after about ten seconds of looking, so that a dialog that never opened does not
// leave the action waiting for a dialog of a later test.
template <class T = QWidget, class F>
void allaProssima(F azione)
{
    auto *t = new QTimer(qApp);
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, t, [t, azione, sguardi = 0]() mutable {
        auto *m = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!m || !m->isVisible()) {
            if (++sguardi == 1000) {
                t->stop();
                t->deleteLater();
            }
            return;
        }
        t->stop();
        t->deleteLater();
        azione(m);
    });
    t->start();
}

// Runs the actions in turn, each on the next visible modal window of type T.
template <class T = QWidget>
void inOrdine(std::deque<std::function<void(T *)>> azioni)
{
    if (azioni.empty())
        return;
    allaProssima<T>([azioni](T *m) mutable {
        auto a = std::move(azioni.front());
        azioni.pop_front();
        inOrdine<T>(std::move(azioni));
        a(m);
    });
}

// While it lives, runs `azione` on the visible modal window of type T at every look, every
// `intervallo` ms (a window that stays open is acted on again): for tests answering whatever shows.
template <class T = QWidget>
class Guardia
{
public:
    explicit Guardia(std::function<void(T *)> azione, int intervallo = 10)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [azione] {
            auto *m = qobject_cast<T *>(QApplication::activeModalWidget());
            if (m && m->isVisible())
                azione(m);
        });
        m_timer.start(intervallo);
    }

private:
    QTimer m_timer;
};

} // namespace Modali
