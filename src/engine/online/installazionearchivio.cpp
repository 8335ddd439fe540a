#include "installazionearchivio.h"

#include "controllonumeri.h"
#include "cunzip.h"

#include <archives/cl_archivio.h>
#include <archives/formatoarchivi.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace InstallazioneArchivio {
namespace {

bool rifiuta(QString *errore, const QString &testo)
{
    if (errore)
        *errore = testo;
    return false;
}

// Whether the bytes are an archive of the object's game that it would read; *motivo says why
// not, empty when they are no archive of the game at all.
bool archivioDelGioco(const cl_archivio &archivio, const QByteArray &byte, QString *motivo)
{
    motivo->clear();
    FormatoArchivi::DatiArchivio dati;
    return FormatoArchivi::decodifica(archivio.gioco(), byte, &dati) == FormatoArchivi::Esito::Ok &&
           ControlloNumeri::archivioValido(archivio, dati, motivo);
}

// The file in use becomes the backup only when it is a good archive of the game, and the
// archive's file was not refused at reading since the last whole read: a damaged file, or one
// written in its place since, would replace the backup of the last good archive.
QString copiaDiSicurezza(const cl_archivio &archivio, const QString &inUso, const QString &backup)
{
    if (archivio.fileRifiutato())
        return {};
    QByteArray byte;
    QString motivo;
    return SafeFile::load(inUso, &byte) && archivioDelGioco(archivio, byte, &motivo) ? backup : QString();
}

} // namespace

QString nomeZip(const QString &nomeArchivio)
{
    QString n = nomeArchivio;
    if (n.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        n.chop(3);
    return n + QStringLiteral(".zip");
}

bool leggiZip(const QString &zip, const QString &nomeArchivio, QByteArray *contenuto, QString *errore)
{
    const QFileInfo info(zip);
    if (!info.isFile())
        return rifiuta(errore, QStringLiteral("il file scaricato non esiste"));
    if (info.size() < kMinimoZip)
        return rifiuta(errore, QStringLiteral("il file scaricato è troppo corto (%1 byte)").arg(info.size()));
    cUnzip unzip;
    unzip.setZipFile(zip);
    if (!unzip.Directory())
        return rifiuta(errore, QStringLiteral("il file scaricato non è un file compresso valido"));
    if (unzip.FileCount() != 1)
        return rifiuta(errore, QStringLiteral("il file compresso deve contenere il solo archivio %1").arg(nomeArchivio));
    // No folder, no "..", no other name.
    if (!unzip.FileDirectory(1).isEmpty() || unzip.FileName(1) != nomeArchivio)
        return rifiuta(errore, QStringLiteral("il file compresso contiene \"%1\" invece dell'archivio %2")
                                   .arg(unzip.FileName(1).left(80), nomeArchivio));
    if (unzip.FileSize(1) < 0 || unzip.FileSize(1) > kMassimo)
        return rifiuta(errore, QStringLiteral("l'archivio nel file compresso è troppo grande"));
    const QTemporaryDir cartella;
    if (!cartella.isValid())
        return rifiuta(errore, QStringLiteral("impossibile creare una cartella temporanea"));
    unzip.PromptToOverwrite = false;
    unzip.OverwriteExisting = true;
    unzip.UnzipFolder = cartella.path();
    if (!unzip.Unzip())
        return rifiuta(errore, unzip.erroreScrittura().isEmpty()
                                   ? QStringLiteral("il file compresso è danneggiato o cifrato")
                                   : QStringLiteral("impossibile estrarre l'archivio in una cartella temporanea (%1)")
                                         .arg(unzip.erroreScrittura()));
    const QString estratto = QDir(cartella.path()).filePath(nomeArchivio);
    if (QFileInfo(estratto).size() > kMassimo)
        return rifiuta(errore, QStringLiteral("l'archivio nel file compresso è troppo grande"));
    QString motivo;
    if (!SafeFile::load(estratto, contenuto, &motivo))
        return rifiuta(errore, motivo);
    return true;
}

bool installa(const QString &zip, const cl_archivio &archivio, QString *errore)
{
    const int gioco = archivio.gioco();
    const QString nome = archivio.getNomeArcFile();
    if (!FormatoArchivi::haFile(gioco) || nome.isEmpty())
        return rifiuta(errore, QStringLiteral("il gioco non ha un archivio da installare"));
    QByteArray byte;
    if (!leggiZip(zip, nome, &byte, errore))
        return false;
    QString motivo;
    if (!archivioDelGioco(archivio, byte, &motivo))
        return rifiuta(errore, motivo.isEmpty()
                                   ? QStringLiteral("il file scaricato non è un archivio valido di questo gioco")
                                   : QStringLiteral("l'archivio scaricato non è valido (%1)").arg(motivo));
    const QString cartella = Principale::CartellaDati() + QStringLiteral("Archivi/");
    const QString inUso = cartella + nome;
    if (!SafeFile::save(inUso, byte, &motivo,
                        copiaDiSicurezza(archivio, inUso, cartella + QStringLiteral("Backup_") + nome)))
        return rifiuta(errore, motivo);
    return true;
}

} // namespace InstallazioneArchivio
