#include "copiadanneggiata.h"

#include "safefile.h"

#include <QDir>
#include <QFileInfo>

namespace CopiaDanneggiata {

namespace {
// More copies than anyone keeps: beyond them the file is not copied again.
constexpr int kMassimoCopie = 999;
} // namespace

QString conserva(const QString &percorso, const QByteArray &dati, QString *errore)
{
    const QString base = percorso + QStringLiteral(".danneggiato");
    for (int i = 1; i <= kMassimoCopie; ++i) {
        const QString copia = i == 1 ? base : base + QString::number(i);
        if (QFileInfo::exists(copia))
            continue;
        if (!SafeFile::save(copia, dati, errore))
            return {};
        return copia;
    }
    if (errore)
        *errore = QStringLiteral("Troppe copie danneggiate di %1.").arg(QDir::toNativeSeparators(percorso));
    return {};
}

QString avviso(const QString &copia, const QString &errore)
{
    if (copia.isEmpty())
        return QStringLiteral("Non è stato possibile conservarne una copia, perciò il file non verrà sovrascritto.")
               + (errore.isEmpty() ? QString() : QStringLiteral("\r\n") + errore);
    return QStringLiteral("Una copia del file danneggiato è stata conservata in \"%1\".")
        .arg(QDir::toNativeSeparators(copia));
}

} // namespace CopiaDanneggiata
