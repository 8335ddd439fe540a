#include "installazionearchivio.h"

#include "controllonumeri.h"
#include "cunzip.h"

#include <archives/cl_archivio.h>
#include <archives/formatoarchivi.h>
#include <core/principale.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace InstallazioneArchivio {
namespace {

bool rifiuta(QString *errore, const QString &testo)
{
    if (errore)
        *errore = testo;
    return false;
}

// Whether the bytes are an archive of the object's game that it would read; *motivo says why
// not, empty when they are no archive of the game at all. *dati gets its content.
bool archivioDelGioco(const cl_archivio &archivio, const QByteArray &byte, QString *motivo,
                      FormatoArchivi::DatiArchivio *dati)
{
    motivo->clear();
    return FormatoArchivi::decodifica(archivio.gioco(), byte, dati) == FormatoArchivi::Esito::Ok &&
           ControlloNumeri::archivioValido(archivio, *dati, motivo);
}

// The extent of an archive: its draws and the date of its last.
struct Estensione
{
    int estrazioni = 0;
    double ultima = 0;
    // Fewer draws, or a last draw earlier, than the other.
    [[nodiscard]] bool piuCortaDi(const Estensione &altra) const
    {
        return estrazioni < altra.estrazioni || ultima < altra.ultima;
    }
};

Estensione estensione(const FormatoArchivi::DatiArchivio &d)
{
    const int n = d.estrazioni();
    return {n, n > 0 ? d.date[std::size_t(n)] : 0.0};
}

Estensione estensione(const cl_archivio &a)
{
    return {a.NumeroEstrazioni, a.NumeroEstrazioni > 0 ? a.getData(a.NumeroEstrazioni) : 0.0};
}

// A good archive of the game in the file, or nothing.
std::optional<Estensione> archivioBuono(const cl_archivio &archivio, const QString &file)
{
    QByteArray byte;
    QString motivo;
    FormatoArchivi::DatiArchivio dati;
    if (!QFileInfo(file).isFile() || !SafeFile::load(file, &byte) || !archivioDelGioco(archivio, byte, &motivo, &dati))
        return std::nullopt;
    return estensione(dati);
}

// The file in use becomes the backup only when it is a good archive of the game, the
// archive's file was not refused at reading since the last whole read (a damaged file, or one
// written in its place since, would replace the backup of the last good archive), and it is
// not shorter than a good backup already there (a short archive installed before would).
QString copiaDiSicurezza(const cl_archivio &archivio, const QString &inUso, const QString &backup)
{
    if (archivio.fileRifiutato())
        return {};
    const auto attuale = archivioBuono(archivio, inUso);
    if (!attuale)
        return {};
    const auto salvato = archivioBuono(archivio, backup);
    return salvato && attuale->piuCortaDi(*salvato) ? QString() : backup;
}

QString testoEstensione(const Estensione &e)
{
    return QStringLiteral("%1 estrazioni, l'ultima del %2")
        .arg(e.estrazioni)
        .arg(Vb::toDate(e.ultima).toString(QStringLiteral("dd/MM/yyyy")));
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
                                   .arg(unzip.FilePath(1).left(200), nomeArchivio));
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

bool installa(const QString &zip, const cl_archivio &archivio, QString *errore, const Conferma &conferma)
{
    const int gioco = archivio.gioco();
    const QString nome = archivio.getNomeArcFile();
    if (!FormatoArchivi::haFile(gioco) || nome.isEmpty())
        return rifiuta(errore, QStringLiteral("il gioco non ha un archivio da installare"));
    QByteArray byte;
    if (!leggiZip(zip, nome, &byte, errore))
        return false;
    QString motivo;
    FormatoArchivi::DatiArchivio dati;
    if (!archivioDelGioco(archivio, byte, &motivo, &dati))
        return rifiuta(errore, motivo.isEmpty()
                                   ? QStringLiteral("il file scaricato non è un archivio valido di questo gioco")
                                   : QStringLiteral("l'archivio scaricato non è valido (%1)").arg(motivo));
    // A shorter archive would drop draws of the one in use: only when the user agrees (an
    // archive whose file was refused at reading has nothing to lose).
    const Estensione nuovo = estensione(dati), inUsoOra = estensione(archivio);
    if (!archivio.fileRifiutato() && nuovo.piuCortaDi(inUsoOra)) {
        const QString domanda =
            QStringLiteral("L'archivio scaricato (%1) è più corto di quello in uso (%2): installandolo le estrazioni "
                           "mancanti andranno perse. Installare comunque l'archivio scaricato?")
                .arg(testoEstensione(nuovo), testoEstensione(inUsoOra));
        if (!conferma || !conferma(domanda))
            return rifiuta(errore,
                           QStringLiteral("l'archivio scaricato è più corto di quello in uso e non è stato installato"));
    }
    const QString cartella = Principale::CartellaDati() + QStringLiteral("Archivi/");
    const QString inUso = cartella + nome;
    if (!SafeFile::save(inUso, byte, &motivo,
                        copiaDiSicurezza(archivio, inUso, cartella + QStringLiteral("Backup_") + nome)))
        return rifiuta(errore, motivo);
    return true;
}

} // namespace InstallazioneArchivio
