// The unzip object: lists the entries of a zip file and extracts them into a folder, with
// the options, the entry list and the events the archive update and its callers use.
// Built on libzip. Entries are only ever written inside the target folder: a name that is
// absolute or climbs out with ".." is skipped and makes the extraction fail.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class cUnzip
{
public:
    // Answers to OverwritePrompt: the event starts at kSostituisciNo.
    enum RispostaSostituzione {
        kSostituisciNo = 100,
        kSostituisciSi = 102,
        kSostituisciTutti = 103,
        kSostituisciNessuno = 104,
    };
    // Result codes of a run: 0 is success.
    enum Codice { kOk = 0, kAvvertimento = 1, kErrore = 2, kInterrotto = 80 };

    // Options: all false or 0 when the object is made.
    bool ExtractOnlyNewer = false;
    bool SpaceToUnderScore = false;
    bool PromptToOverwrite = false;
    int MessageLevel = 0; // 0 every message, 1 fewer, 2 and over none
    bool TestZip = false; // read and check every entry, write nothing
    bool UseFolderNames = false; // keep the entries' folders, else names alone
    bool OverwriteExisting = false;
    bool ConvertCRToCRLF = false; // kept for callers; files keep their bytes
    bool CaseSensitiveFileNames = false;

    // Events, raised synchronously during Directory and Unzip.
    std::function<void(const QString &sMsg, bool &bCancel)> Cancel;
    std::function<void(const QString &sFile, int &eResponse)> OverwritePrompt;
    std::function<void(QString &sPassword, bool &bCancel)> PasswordRequest;
    std::function<void(int lCount, const QString &sMsg)> Progress;

    [[nodiscard]] QString ZipFile() const { return m_zipFile; }
    // Setting the path starts a new, empty entry list.
    void setZipFile(const QString &percorso);
    QString UnzipFolder;

    // Appends one selected record per entry of ZipFile (the list is not emptied first).
    // True when the zip could be read.
    bool Directory();
    // Extracts the selected entries (every entry when none or all are selected, or when
    // nothing was listed) into UnzipFolder. True on success; false with an empty ZipFile.
    bool Unzip();
    // The result code of the last run.
    [[nodiscard]] int codiceUltimo() const { return m_codice; }
    // Why the last run could not write an entry into UnzipFolder (a full disk, a folder closed
    // to writing), in Italian; empty when every write succeeded.
    [[nodiscard]] const QString &erroreScrittura() const { return m_erroreScrittura; }

    // Entries, 1..FileCount, in the zip's order.
    [[nodiscard]] int FileCount() const { return int(m_voci.size()); }
    [[nodiscard]] QString FileName(int lIndex) const { return voce(lIndex).nome; }
    // The entry's folder with "\" separators, empty at the zip's root.
    [[nodiscard]] QString FileDirectory(int lIndex) const { return voce(lIndex).cartella; }
    // The entry's whole name, folder and name, with "/" separators ("../a.db").
    [[nodiscard]] QString FilePath(int lIndex) const;
    [[nodiscard]] qint32 FileSize(int lIndex) const { return voce(lIndex).dimensione; }
    [[nodiscard]] qint32 FilePackedSize(int lIndex) const;
    [[nodiscard]] qint32 FileCompressionRatio(int lIndex) const { return voce(lIndex).fattore; }
    [[nodiscard]] QString FileCompressionMethod(int lIndex) const { return voce(lIndex).metodo; }
    [[nodiscard]] QDateTime FileDate(int lIndex) const { return voce(lIndex).data; }
    [[nodiscard]] quint32 FileCRC(int lIndex) const { return voce(lIndex).crc; }
    [[nodiscard]] bool FileEncrypted(int lIndex) const { return voce(lIndex).cifrato; }
    [[nodiscard]] bool FileSelected(int lIndex) const { return voce(lIndex).selezionato; }
    void setFileSelected(int lIndex, bool selezionato);

    // The version of the zip library: major, minor and patch level; sExtraInfo padded to
    // 10 characters. dDate is left as it is.
    void GetVersion(int &lMajor, int &lMinor, int &lRevision, QDateTime &dDate, QString &sExtraInfo) const;

    // A path cut into folder ("\" separators) and name.
    static void SplitPath(const QString &percorso, QString *cartella, QString *nome);

private:
    struct Voce
    {
        QString nome;
        QString cartella;
        qint32 dimensione = 0;
        qint32 fattore = 0;
        QString metodo;
        QDateTime data;
        quint32 crc = 0;
        bool cifrato = false;
        bool selezionato = true;
    };
    const Voce &voce(int lIndex) const { return m_voci.at(size_t(lIndex - 1)); }
    void AddFile(Voce v);
    [[nodiscard]] QStringList inclusi() const;
    int RunUnzip(bool elenco, const QStringList &inclusi);

    friend struct EstrazioneZip;
    QString m_zipFile;
    std::vector<Voce> m_voci;
    int m_codice = kOk;
    QString m_erroreScrittura;
};
