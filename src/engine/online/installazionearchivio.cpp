#include "installazionearchivio.h"

#include "controllonumeri.h"

#include <archives/cl_archivio.h>
#include <archives/formatoarchivi.h>
#include <core/principale.h>
#include <platform/safefile.h>

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace InstallazioneArchivio {
namespace {

struct ChiudiZip
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct ChiudiVoce
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

bool rifiuta(QString *errore, const QString &testo)
{
    if (errore)
        *errore = testo;
    return false;
}

// Reads the entry whole, never more than the limit, whatever its header says; libzip checks
// its CRC at the end.
bool leggiVoce(zip_t *z, zip_uint64_t indice, QByteArray *out, QString *errore)
{
    std::unique_ptr<zip_file_t, ChiudiVoce> f(zip_fopen_index(z, indice, 0));
    if (!f)
        return rifiuta(errore, QStringLiteral("il file compresso è danneggiato o cifrato"));
    QByteArray dati;
    char blocco[16384];
    for (;;) {
        const zip_int64_t letti = zip_fread(f.get(), blocco, sizeof blocco);
        if (letti < 0)
            return rifiuta(errore, QStringLiteral("il file compresso è danneggiato"));
        if (letti == 0)
            break;
        dati.append(blocco, qsizetype(letti));
        if (dati.size() > kMassimo)
            return rifiuta(errore, QStringLiteral("l'archivio nel file compresso è troppo grande"));
    }
    *out = std::move(dati);
    return true;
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
    int codice = 0;
    std::unique_ptr<zip_t, ChiudiZip> z(zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codice));
    if (!z)
        return rifiuta(errore, QStringLiteral("il file scaricato non è un file compresso valido"));
    const zip_int64_t voci = zip_get_num_entries(z.get(), 0);
    if (voci != 1)
        return rifiuta(errore, QStringLiteral("il file compresso deve contenere il solo archivio %1").arg(nomeArchivio));
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z.get(), 0, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
        return rifiuta(errore, QStringLiteral("il file compresso è danneggiato"));
    // Compared byte for byte: no folder, no "..", no other name.
    if (QByteArray(st.name) != nomeArchivio.toLatin1())
        return rifiuta(errore, QStringLiteral("il file compresso contiene \"%1\" invece dell'archivio %2")
                                   .arg(QString::fromLatin1(st.name).left(80), nomeArchivio));
    if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(kMassimo))
        return rifiuta(errore, QStringLiteral("l'archivio nel file compresso è troppo grande"));
    return leggiVoce(z.get(), 0, contenuto, errore);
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
    FormatoArchivi::DatiArchivio dati;
    if (FormatoArchivi::decodifica(gioco, byte, &dati) != FormatoArchivi::Esito::Ok)
        return rifiuta(errore, QStringLiteral("il file scaricato non è un archivio valido di questo gioco"));
    QString motivo;
    if (!ControlloNumeri::archivioValido(archivio, dati, &motivo))
        return rifiuta(errore, QStringLiteral("l'archivio scaricato non è valido (%1)").arg(motivo));
    const QString cartella = Principale::CartellaDati() + QStringLiteral("Archivi/");
    if (!SafeFile::save(cartella + nome, byte, &motivo, cartella + QStringLiteral("Backup_") + nome))
        return rifiuta(errore, motivo);
    return true;
}

} // namespace InstallazioneArchivio
