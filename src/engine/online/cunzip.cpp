#include "cunzip.h"

#include <platform/safefile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace {

struct ChiudiArchivioZip
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct ChiudiVoceZip
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};
using ZipAperto = std::unique_ptr<zip_t, ChiudiArchivioZip>;

ZipAperto apriZip(const QString &percorso)
{
    int codice = 0;
    return ZipAperto(zip_open(QFile::encodeName(percorso).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codice));
}

QString nomeMetodo(zip_uint16_t metodo)
{
    switch (metodo) {
    case ZIP_CM_STORE: return QStringLiteral("Stored");
    case ZIP_CM_DEFLATE: return QStringLiteral("Deflated");
    case ZIP_CM_DEFLATE64: return QStringLiteral("Deflate64");
    case ZIP_CM_BZIP2: return QStringLiteral("BZip2");
    case ZIP_CM_LZMA: return QStringLiteral("LZMA");
    case ZIP_CM_XZ: return QStringLiteral("XZ");
    default: return QStringLiteral("Unknown");
    }
}

// Texts the library passes on are between 2 and 1,023 bytes long; others raise no event.
bool lunghezzaEvento(const QString &testo)
{
    const qsizetype n = testo.toUtf8().size();
    return n >= 2 && n <= 1023;
}

// The entry's path below the target folder, or empty when the entry would land outside it
// (an absolute path, a drive letter or a ".." step).
QString percorsoSicuro(QString percorso)
{
    percorso.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (percorso.startsWith(QLatin1Char('/')) || (percorso.size() > 1 && percorso.at(1) == QLatin1Char(':')))
        return {};
    QStringList parti;
    for (const QString &p : percorso.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            return {};
        if (p != QLatin1String("."))
            parti << p;
    }
    return parti.join(QLatin1Char('/'));
}

} // namespace

// One extraction run: the zip, the object raising the events and the run's answers.
struct EstrazioneZip
{
    cUnzip &u;
    zip_t *z;
    bool passwordRifiutata = false;
    bool sostituisciTutti = false;
    bool sostituisciNessuno = false;
    int codice = cUnzip::kOk;
    QString erroreScrittura = QString();

    void avverti() { codice = qMax(codice, int(cUnzip::kAvvertimento)); }
    void sbaglia() { codice = qMax(codice, int(cUnzip::kErrore)); }

    void stampa(QString testo)
    {
        if (u.MessageLevel >= 2 || !u.Progress || !lunghezzaEvento(testo))
            return;
        u.Progress(1, testo.replace(QLatin1Char('/'), QLatin1Char('\\')));
    }
    bool interrompi(QString nome)
    {
        if (!u.Cancel || !lunghezzaEvento(nome))
            return false;
        bool annulla = false;
        u.Cancel(nome.replace(QLatin1Char('\\'), QLatin1Char('/')), annulla);
        return annulla;
    }
    // False when the user gave no password; no further request in this run then.
    bool chiediPassword(QByteArray *password)
    {
        if (passwordRifiutata || !u.PasswordRequest)
            return false;
        QString testo;
        bool annulla = false;
        u.PasswordRequest(testo, annulla);
        testo = testo.trimmed();
        if (testo.isEmpty() || annulla) {
            passwordRifiutata = true;
            return false;
        }
        *password = testo.toUtf8().left(254);
        return true;
    }
    bool sostituisci(const QString &destinazione, const QString &nome, const QDateTime &data)
    {
        const QFileInfo esistente(destinazione);
        if (!esistente.exists())
            return true;
        if (u.ExtractOnlyNewer && esistente.lastModified() >= data)
            return false;
        if (u.OverwriteExisting || sostituisciTutti)
            return true;
        if (sostituisciNessuno || !u.PromptToOverwrite || !u.OverwritePrompt)
            return false;
        int risposta = cUnzip::kSostituisciNo;
        u.OverwritePrompt(QString(nome).replace(QLatin1Char('/'), QLatin1Char('\\')), risposta);
        sostituisciTutti = risposta == cUnzip::kSostituisciTutti;
        sostituisciNessuno = risposta == cUnzip::kSostituisciNessuno;
        return risposta == cUnzip::kSostituisciSi || sostituisciTutti;
    }
    // The entry's bytes, never more than its header declares; libzip checks the CRC.
    bool leggi(zip_uint64_t indice, const zip_stat_t &st, QByteArray *dati)
    {
        std::unique_ptr<zip_file_t, ChiudiVoceZip> f;
        if (st.encryption_method != ZIP_EM_NONE) {
            QByteArray password;
            if (!chiediPassword(&password))
                return false;
            f.reset(zip_fopen_index_encrypted(z, indice, 0, password.constData()));
        } else {
            f.reset(zip_fopen_index(z, indice, 0));
        }
        if (!f)
            return false;
        char blocco[16384];
        for (;;) {
            const zip_int64_t letti = zip_fread(f.get(), blocco, sizeof blocco);
            if (letti < 0)
                return false;
            if (letti == 0)
                return true;
            dati->append(blocco, qsizetype(letti));
            if ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(dati->size()) > st.size)
                return false;
        }
    }
    void scrivi(const QString &destinazione, const QByteArray &dati, const QDateTime &data)
    {
        QString motivo;
        if (!QDir().mkpath(QFileInfo(destinazione).absolutePath()) || !SafeFile::save(destinazione, dati, &motivo)) {
            if (motivo.isEmpty())
                motivo = QStringLiteral("impossibile creare la cartella %1").arg(QFileInfo(destinazione).absolutePath());
            erroreScrittura = motivo;
            stampa(QStringLiteral("errore: %1").arg(motivo));
            sbaglia();
            return;
        }
        QFile f(destinazione);
        if (data.isValid() && f.open(QIODevice::ReadWrite))
            f.setFileTime(data, QFileDevice::FileModificationTime);
    }
    void estrai(zip_uint64_t indice, const QStringList &inclusi)
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, indice, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return sbaglia();
        const QString nome = QString::fromUtf8(st.name);
        const Qt::CaseSensitivity cs = u.CaseSensitiveFileNames ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (!inclusi.isEmpty() && !inclusi.contains(nome, cs))
            return;
        if (interrompi(nome)) {
            codice = cUnzip::kInterrotto;
            return;
        }
        QString relativo = percorsoSicuro(nome);
        if (relativo.isEmpty()) {
            stampa(QStringLiteral("saltato, percorso non sicuro: %1").arg(nome));
            return avverti();
        }
        if (nome.endsWith(QLatin1Char('/')))
            return;
        if (!u.UseFolderNames)
            relativo = relativo.section(QLatin1Char('/'), -1);
        if (u.SpaceToUnderScore)
            relativo.replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString destinazione = QDir(u.UnzipFolder).filePath(relativo);
        const QDateTime data = (st.valid & ZIP_STAT_MTIME) ? QDateTime::fromSecsSinceEpoch(st.mtime) : QDateTime();
        if (!u.TestZip && !sostituisci(destinazione, relativo, data))
            return;
        QByteArray dati;
        if (!leggi(indice, st, &dati)) {
            stampa(QStringLiteral("errore: %1").arg(nome));
            return st.encryption_method != ZIP_EM_NONE ? avverti() : sbaglia();
        }
        if (u.TestZip) {
            stampa(QStringLiteral("    testing: %1   OK").arg(nome));
            return;
        }
        stampa(QStringLiteral("  inflating: %1").arg(relativo));
        scrivi(destinazione, dati, data);
    }
    void esegui(const QStringList &inclusi)
    {
        const zip_int64_t n = zip_get_num_entries(z, 0);
        for (zip_int64_t i = 0; i < n && codice != cUnzip::kInterrotto; ++i)
            estrai(zip_uint64_t(i), inclusi);
    }
};

void cUnzip::setZipFile(const QString &percorso)
{
    m_zipFile = percorso;
    m_voci.clear();
}

qint32 cUnzip::FilePackedSize(int lIndex) const
{
    const Voce &v = voce(lIndex);
    return qint32(qint64(v.fattore) * v.dimensione / 100);
}

void cUnzip::setFileSelected(int lIndex, bool selezionato)
{
    m_voci.at(size_t(lIndex - 1)).selezionato = selezionato;
}

void cUnzip::SplitPath(const QString &percorso, QString *cartella, QString *nome)
{
    QString p = percorso.section(QChar(0), 0, 0);
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype ultimo = p.lastIndexOf(QLatin1Char('\\'));
    *cartella = ultimo < 0 ? QString() : p.left(ultimo);
    *nome = ultimo < 0 ? p : p.mid(ultimo + 1);
}

void cUnzip::AddFile(Voce v)
{
    if (v.nome.isEmpty())
        return;
    v.selezionato = true;
    m_voci.push_back(std::move(v));
}

bool cUnzip::Directory()
{
    return RunUnzip(true, {}) == kOk;
}

QString cUnzip::FilePath(int lIndex) const
{
    const Voce &v = voce(lIndex);
    const QString percorso = v.cartella.isEmpty() ? v.nome : v.cartella + QLatin1Char('/') + v.nome;
    return QString(percorso).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QStringList cUnzip::inclusi() const
{
    QStringList lista;
    for (int i = 1; i <= FileCount(); ++i) {
        if (FileSelected(i))
            lista << FilePath(i);
    }
    if (lista.size() == FileCount())
        lista.clear();
    return lista;
}

bool cUnzip::Unzip()
{
    if (m_zipFile.isEmpty())
        return false;
    return RunUnzip(false, inclusi()) == kOk;
}

int cUnzip::RunUnzip(bool elenco, const QStringList &inclusi)
{
    m_erroreScrittura.clear();
    const ZipAperto z = apriZip(m_zipFile);
    if (!z)
        return m_codice = kErrore;
    if (elenco) {
        const zip_int64_t n = zip_get_num_entries(z.get(), 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
                return m_codice = kErrore;
            Voce v;
            SplitPath(QString::fromUtf8(st.name), &v.cartella, &v.nome);
            v.dimensione = qint32(qMin<zip_uint64_t>(st.size, INT32_MAX));
            v.fattore = st.size ? qint16(st.comp_size * 100 / st.size) : 0;
            v.metodo = nomeMetodo(st.comp_method);
            v.data = QDateTime::fromSecsSinceEpoch(st.mtime);
            v.crc = st.crc;
            v.cifrato = st.encryption_method != ZIP_EM_NONE;
            AddFile(std::move(v));
        }
        return m_codice = kOk;
    }
    EstrazioneZip run{*this, z.get()};
    run.esegui(inclusi);
    m_erroreScrittura = run.erroreScrittura;
    return m_codice = run.codice;
}

void cUnzip::GetVersion(int &lMajor, int &lMinor, int &lRevision, QDateTime &, QString &sExtraInfo) const
{
    const QStringList parti = QString::fromLatin1(zip_libzip_version()).split(QLatin1Char('.'));
    const auto parte = [&](int i) { return i < parti.size() ? qBound(0, parti.at(i).toInt(), 255) : 0; };
    lMajor = parte(0);
    lMinor = parte(1);
    lRevision = parte(2);
    sExtraInfo = QString(10, QLatin1Char(' '));
}
