#include "archiviserver.h"

#include "testiestrazioni.h"

#include <archives/cl_archivio.h>
#include <online/richiesteaggiornamento.h>
#include <platform/inifile.h>

#include <QDir>
#include <QFile>

#include <zip.h>

bool ArchiviServer::carica(const QString &cartella, const QString &impostazioni, QString *errore)
{
    const QString ini = impostazioni.isEmpty() ? QDir(cartella).filePath(QLatin1String(kFileImpostazioni)) : impostazioni;
    for (int g : RichiesteAggiornamento::kGiochi) {
        const QString testo = QDir(cartella).filePath(TestiEstrazioni::nomeFile(g));
        if (!QFile::exists(testo))
            continue;
        Gioco &gioco = m_giochi[std::size_t(g)];
        if (!TestiEstrazioni::leggi(g, testo, &gioco.dati, errore))
            return false;
        const auto rev = IniFile::read(ini, u"Revisioni", RichiesteAggiornamento::codiceGioco(g), 32);
        bool ok = false;
        const int r = rev ? rev->trimmed().toInt(&ok) : 1;
        gioco.dati.revisione = ok ? r : 1;
        gioco.archivio = FormatoArchivi::codifica(g, gioco.dati);
        gioco.zip = comprimi(QString::fromLatin1(FormatoArchivi::haFile(g) ? nomeArchivio(g) : ""), gioco.archivio);
        gioco.presente = true;
    }
    return true;
}

const char *ArchiviServer::nomeArchivio(int gioco)
{
    static const char *const nomi[] = {"archivio_ita.db", "archivio_sup.db", "", "archivio_svt.db",
                                       "archivio_vca.db", "archivio_ejp.db", "archivio_wfl.db", "archivio_mid.db"};
    return gioco >= 0 && gioco < 8 ? nomi[gioco] : "";
}

bool ArchiviServer::presente(int gioco) const
{
    return gioco >= 0 && gioco < 8 && m_giochi[std::size_t(gioco)].presente;
}

const FormatoArchivi::DatiArchivio &ArchiviServer::dati(int gioco) const { return m_giochi[std::size_t(gioco)].dati; }
const QByteArray &ArchiviServer::archivio(int gioco) const { return m_giochi[std::size_t(gioco)].archivio; }
const QByteArray &ArchiviServer::zip(int gioco) const { return m_giochi[std::size_t(gioco)].zip; }
std::int32_t ArchiviServer::revisione(int gioco) const
{
    return presente(gioco) ? m_giochi[std::size_t(gioco)].dati.revisione : 0;
}

QByteArray ArchiviServer::comprimi(const QString &nome, const QByteArray &contenuto)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t *memoria = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!memoria)
        return {};
    zip_source_keep(memoria);
    zip_t *z = zip_open_from_source(memoria, ZIP_TRUNCATE, &err);
    QByteArray out;
    if (z) {
        zip_source_t *file = zip_source_buffer(z, contenuto.constData(), zip_uint64_t(contenuto.size()), 0);
        if (file && zip_file_add(z, nome.toLatin1().constData(), file, ZIP_FL_ENC_RAW) < 0)
            zip_source_free(file);
        if (zip_close(z) != 0)
            zip_discard(z);
        else if (zip_source_open(memoria) == 0) {
            zip_source_seek(memoria, 0, SEEK_END);
            const zip_int64_t n = zip_source_tell(memoria);
            zip_source_seek(memoria, 0, SEEK_SET);
            out.resize(qsizetype(n));
            if (zip_source_read(memoria, out.data(), zip_uint64_t(n)) != n)
                out.clear();
            zip_source_close(memoria);
        }
    }
    zip_source_free(memoria);
    zip_error_fini(&err);
    return out;
}
