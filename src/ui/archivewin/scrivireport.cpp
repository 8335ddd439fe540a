#include "scrivireport.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <platform/safefile.h>

bool ScriviReport(const QString &file, const QByteArray &dati)
{
    QString errore;
    if (SafeFile::save(file, dati, &errore))
        return true;
    // The safe save's text already names the file, the cause and what became of an old file.
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"), errore, Avvisi::Icona::Errore);
    return false;
}
