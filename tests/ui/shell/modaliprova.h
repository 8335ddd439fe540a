// For the shell tests: acting on the next modal window that shows, and the web addresses the
// program opens, collected instead of reaching the browser.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace ModaliProva {

// Runs f on the next modal window that shows (a dialog or a message box).
inline void allaProssimaModale(std::function<void(QWidget *)> f)
{
    auto *t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            f(m);
        }
    });
    t->start();
}

// The addresses opened through Principale::ImpostaApertura(registraIndirizzo), in order.
inline QStringList &indirizziAperti()
{
    static QStringList l;
    return l;
}
inline bool registraIndirizzo(const QString &url)
{
    indirizziAperti() << url;
    return true;
}

} // namespace ModaliProva
