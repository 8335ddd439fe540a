// CERULVANE_DATA set to a test's data folder while this lives, then put back as it was (also
// when an assertion ends the test early).
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class CartellaDatiImpostata
{
public:
    explicit CartellaDatiImpostata(const QString &cartella) : m_prima(qgetenv("CERULVANE_DATA"))
    {
        qputenv("CERULVANE_DATA", cartella.toLocal8Bit());
    }
    ~CartellaDatiImpostata()
    {
        if (m_prima.isNull())
            qunsetenv("CERULVANE_DATA");
        else
            qputenv("CERULVANE_DATA", m_prima);
    }
    CartellaDatiImpostata(const CartellaDatiImpostata &) = delete;
    CartellaDatiImpostata &operator=(const CartellaDatiImpostata &) = delete;

private:
    QByteArray m_prima;
};
