#include "cartellafuzz.h"

#include <core/avvisi.h>
#include <core/principale.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace CartellaFuzz {

const QString &cartella()
{
    // In memory when the system has it: every refused file is copied aside, every write synced.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/cerulvane-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/cerulvane-fuzz-XXXXXX"));
    static const QString percorso = [] {
        QDir(dir.path()).mkpath(QStringLiteral("Archivi"));
        Principale::ImpostaCartellaDati(dir.path());
        Avvisi::imposta([](const Avvisi::Messaggio &) {});
        return Principale::CartellaDati();
    }();
    return percorso;
}

void scrivi(const QString &relativo, const QByteArray &dati)
{
    QFile f(cartella() + relativo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(dati);
}

void togliCopie()
{
    for (const QString &sotto : {QString(), QStringLiteral("Archivi/")}) {
        QDir d(cartella() + sotto);
        for (const QString &f : d.entryList({QStringLiteral("*.danneggiato*")}, QDir::Files))
            d.remove(f);
    }
}

} // namespace CartellaFuzz
