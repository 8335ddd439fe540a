#include "bloccocopia.h"

#include "avvioshell.h"

#include <platform/oserror.h>
#include <platform/safefile.h>

#include <QDir>
#include <QFile>
#include <QLockFile>

namespace BloccoCopia {

QString testoCartellaNonScrivibile(const QString &cartellaDati, const QString &causa)
{
    return QStringLiteral("Non è possibile scrivere nella cartella dei dati di Cerulvane:\r\n%1\r\n\r\n"
                          "%2\r\n\r\nSenza poter scrivere in questa cartella Cerulvane non può "
                          "salvare archivi e impostazioni. Controllare i permessi della cartella "
                          "e lo spazio libero sul disco, poi avviare di nuovo il programma.")
        .arg(QDir::toNativeSeparators(cartellaDati), causa);
}

namespace {

// Why the lock file could not be made (the lock says nothing of it): a file of its size
// written beside it meets the same cause, a full disk say, and is removed.
QString causaBlocco(const QString &cartellaDati)
{
    const QString nome = QDir::toNativeSeparators(AvvioShell::fileBlocco(cartellaDati));
    const QString prova = AvvioShell::fileBlocco(cartellaDati) + QStringLiteral(".prova");
    const int err = SafeFile::save(prova, QByteArray(256, '0')) ? 0 : SafeFile::lastOsError();
    QFile::remove(prova);
    if (err == 0)
        return QStringLiteral("Impossibile creare il file %1.").arg(nome);
    return QStringLiteral("Impossibile creare il file %1: %2.").arg(nome, OsError::describe(err));
}

} // namespace

Esito prendi(const QString &cartellaDati, int attesaMs)
{
    Esito e;
    QString causa;
    if (!SafeFile::canWriteIn(cartellaDati, &causa)) {
        e.erroreCartella = testoCartellaNonScrivibile(cartellaDati, causa);
        return e;
    }
    auto blocco = std::make_unique<QLockFile>(AvvioShell::fileBlocco(cartellaDati));
    blocco->setStaleLockTime(0);
    if (blocco->tryLock(attesaMs)) {
        e.blocco = std::move(blocco);
        return e;
    }
    if (blocco->error() != QLockFile::LockFailedError)
        e.erroreCartella = testoCartellaNonScrivibile(cartellaDati, causaBlocco(cartellaDati));
    return e;
}

} // namespace BloccoCopia
