#include "safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SafeFile {
namespace {

bool writeAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, f.errorString());
        return false;
    }
    if (f.write(data) != data.size()) {
        if (error)
            *error = QStringLiteral("Errore di scrittura del file %1: %2").arg(path, f.errorString());
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = QStringLiteral("Impossibile completare il file %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace

bool save(const QString &path, const QByteArray &data, QString *error, const QString &backupPath)
{
    if (!backupPath.isEmpty() && QFileInfo::exists(path)) {
        QByteArray old;
        if (!load(path, &old, error))
            return false;
        if (!writeAtomically(backupPath, old, error))
            return false;
    }
    return writeAtomically(path, data, error);
}

bool load(const QString &path, QByteArray *data, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Impossibile leggere il file %1: %2").arg(path, f.errorString());
        return false;
    }
    *data = f.readAll();
    return true;
}

} // namespace SafeFile
