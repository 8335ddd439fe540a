#include "scrivireport.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <platform/safefile.h>

bool ScriviReport(const QString &file, const QByteArray &dati)
{
    QString errore;
    if (SafeFile::save(file, dati, &errore))
        return true;
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"),
                   QStringLiteral("Impossibile scrivere il file ") + file + QStringLiteral(": ") + errore,
                   Avvisi::Icona::Errore);
    return false;
}
