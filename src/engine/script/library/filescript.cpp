#include "filescript.h"

#include <platform/ansicodec.h>
#include <platform/safefile.h>

#include <QDir>
#include <QFileInfo>

namespace FileScript {

namespace {

// The folder as a clean absolute path, links resolved when it exists.
QString cartellaReale(const QString &cartella)
{
    const QFileInfo fi(cartella);
    const QString c = fi.exists() ? fi.canonicalFilePath() : fi.absoluteFilePath();
    return QDir::cleanPath(c);
}

} // namespace

std::optional<QString> percorsoUscita(const QString &cartellaDocumenti, const QString &nome)
{
    if (nome.trimmed().isEmpty() || cartellaDocumenti.isEmpty())
        return std::nullopt;
    const QString radice = cartellaReale(cartellaDocumenti);
    QString n = nome;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString pieno = QDir::cleanPath(QDir::isAbsolutePath(n) ? n : radice + QLatin1Char('/') + n);
    // The folder that will hold the file, with its links resolved, must be the documents
    // folder or one below it.
    const QFileInfo fi(pieno);
    const QString genitore = cartellaReale(fi.absolutePath());
    if (fi.fileName().isEmpty() || fi.fileName() == QLatin1String(".."))
        return std::nullopt;
    if (genitore != radice && !genitore.startsWith(radice + QLatin1Char('/')))
        return std::nullopt;
    if (fi.isSymLink())
        return std::nullopt;
    return genitore + QLatin1Char('/') + fi.fileName();
}

std::optional<QString> scriviRiga(const QString &percorso, const QString &testo, bool daCapo)
{
    // Never a FIFO or a device: writing to one could wait past the script's time-out.
    const QFileInfo fi(percorso);
    if (fi.isDir())
        return QStringLiteral("Impossibile scrivere %1: è una cartella.").arg(percorso);
    if (fi.exists() && !fi.isFile())
        return QStringLiteral("Impossibile scrivere %1: non è un file ordinario.").arg(percorso);
    const QByteArray riga = Ansi::encode(testo) + QByteArrayLiteral("\r\n");
    QString errore;
    if (daCapo ? SafeFile::save(percorso, riga, &errore) : SafeFile::append(percorso, riga, &errore))
        return std::nullopt;
    return errore;
}

QString percorsoIncluso(const QString &cartellaScript, const QString &nome)
{
    QString n = nome;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(n) || cartellaScript.isEmpty())
        return n;
    return QDir::cleanPath(cartellaScript + QLatin1Char('/') + n);
}

} // namespace FileScript
