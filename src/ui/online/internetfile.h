// InternetFile: fetches one file over HTTP(S) into a local file, in blocks of 2,048 bytes,
// with an event after every block and one at the end (complete, error or cancelled). The
// transfer runs inside the call that starts it while the message loop runs, so a handler
// may cancel it. RequestInformation asks the server (HEAD) for the file's size, date and
// existence (it may be cancelled too); ResumeDownload continues a partial file with a byte
// range.
//
// Only status 200 (206 for a range) is a file: anything else raises "Could not find Url"
// (a busy server's "503": an Italian description asking to try again shortly) and leaves the
// local file alone; a transfer broken off (also short of the length its reply
// gave when the network layer reports it whole) or over MassimoByte raises "Could not read
// Url". A local file that cannot be created or written whole (a full disk, a
// folder closed to writing) raises an Italian description naming the file and the cause.
// StartDownload writes the file from its first byte and shortens it; a second transfer is
// refused while one runs; passwords are never stored.
//
// However the server sends, a transfer ends: it stops with an Italian description when it
// lasts longer than Scadenza, or when over any span of Attesa it receives fewer bytes than
// VelocitaMinima a second. Every kControllo ms, block or not, DownloadTick lets a handler
// cancel it.
#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

class InternetFile : public QObject
{
    Q_OBJECT
public:
    explicit InternetFile(QObject *parent = nullptr);
    ~InternetFile() override;

    static constexpr int kBlocco = 2048;

    // 0 the system's settings, 1 through ProxyServer:ProxyPort, 2 direct; any other value
    // reaches nothing.
    int ConnectType = 0;
    QString Url;
    QString LocalFile;
    int Port = 80;
    QString ProxyServer;
    int ProxyPort = 8080;
    QString SiteUser;
    // Kept in memory for the HEAD request only; never written anywhere.
    QString SitePassword;
    // Largest file accepted; a longer transfer stops with "Could not read Url".
    qint64 MassimoByte = 512LL * 1024 * 1024;
    // The span (milliseconds) over which the rate is measured: fewer bytes than
    // VelocitaMinima a second over one span stop the transfer (none at all too).
    int Attesa = 30000;
    qint64 VelocitaMinima = 1024;
    // The longest a transfer may last, milliseconds.
    qint64 Scadenza = 30LL * 60 * 1000;
    // How often DownloadTick comes while a transfer runs, milliseconds.
    static constexpr int kControllo = 100;

    // A DownloadError's description in the user's words, to follow "why": the two events
    // about the server told in Italian, the others (already Italian) as they are.
    [[nodiscard]] static QString motivo(const QString &sErrorDescription);

    [[nodiscard]] qint64 FileSize() const { return m_fileSize; }
    [[nodiscard]] QString LastModified() const { return m_lastModified; }
    [[nodiscard]] bool FileExists() const { return m_fileExists; }
    [[nodiscard]] bool inCorso() const { return m_inCorso; }

    void RequestInformation();
    // False when refused (a transfer is running); the outcome comes as an event.
    bool StartDownload();
    bool ResumeDownload();
    void CancelDownload() { m_annulla = true; }
    // Whether CancelDownload was called since the last RequestInformation or transfer began
    // (a cancel while the server is asked for the file's size starts no transfer).
    [[nodiscard]] bool annullamentoRichiesto() const { return m_annulla; }

signals:
    void DownloadComplete();
    void DownloadProgress(qint64 lBytesRead);
    void DownloadError(const QString &sErrorDescription);
    void DownloadCancelled(qint64 lBytesRead);
    // Every kControllo ms while a transfer runs, with the bytes written so far.
    void DownloadTick(qint64 lBytesRead);

private:
    bool scarica(qint64 inizio);
    [[nodiscard]] bool preparaRete();

    QNetworkAccessManager *m_rete = nullptr;
    qint64 m_fileSize = 0;
    QString m_lastModified;
    bool m_fileExists = false;
    bool m_inCorso = false;
    bool m_annulla = false;
};
