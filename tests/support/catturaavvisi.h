// Captures the messages the core shows during a test, with the language file of a fresh
// data folder loaded so that titles are real texts.
#pragma once

#include "support/tempdatafolder.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>

#include <QList>

class CatturaAvvisi
{
public:
    CatturaAvvisi()
    {
        modLanguage::ImpostaFileLingua(m_data.file(QStringLiteral("lang.ita")));
        m_previous = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m; });
    }
    ~CatturaAvvisi()
    {
        Avvisi::imposta(m_previous);
        modLanguage::ImpostaFileLingua(QString());
    }

    QList<Avvisi::Messaggio> messaggi;

private:
    TempDataFolder m_data;
    Avvisi::Gestore m_previous;
};
