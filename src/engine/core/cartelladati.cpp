#include "cartelladati.h"

#include <platform/safefile.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace CartellaDatiSetup {

QString percorsoPredefinito()
{
    QString base = qEnvironmentVariable("CERULVANE_DATA");
    if (base.isEmpty()) {
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QLatin1Char('/') + QLatin1String(kNomeCartella);
    }
    base = QDir::fromNativeSeparators(base);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString cartellaModello()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/template");
}

bool copiaCartella(const QString &da, const QString &a)
{
    const QDir sorgente(da);
    if (!sorgente.exists() || !QDir().mkpath(a))
        return false;
    bool ok = true;
    QDirIterator it(da, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = a + QLatin1Char('/') + sorgente.relativeFilePath(src);
        if (it.fileInfo().isDir())
            ok = QDir().mkpath(dst) && ok;
        else if (!QFileInfo::exists(dst))
            ok = SafeFile::copy(src, dst) && ok;
    }
    return ok;
}

bool preparaCartella(const QString &cartella, const QString &modello, QString *errore)
{
    // A folder that holds something is the user's; an empty one (made by hand, or named by
    // CERULVANE_DATA before the first start) is laid like a missing one.
    if (QFileInfo(cartella).isDir()
        && !QDir(cartella).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return true;
    if (!QFileInfo(modello).isDir()) {
        if (errore)
            *errore = QStringLiteral("La cartella modello dei dati %1 non è stata trovata.").arg(modello);
        return false;
    }
    if (!copiaCartella(modello, cartella)) {
        if (errore)
            *errore = QStringLiteral("Impossibile creare la cartella dei dati %1.").arg(cartella);
        return false;
    }
    return true;
}

} // namespace CartellaDatiSetup
