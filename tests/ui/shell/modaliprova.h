// For the shell tests: the web addresses the program opens, collected instead of reaching the
// browser.
#pragma once

#include <QString>
#include <QStringList>

namespace ModaliProva {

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
