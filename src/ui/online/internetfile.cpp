#include "internetfile.h"

#include "rispostainterrotta.h"

#include <platform/oserror.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cerrno>
#include <memory>

namespace {

bool indirizzoWeb(const QUrl &u)
{
    const QString s = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() && (s == QLatin1String("http") || s == QLatin1String("https"));
}

// Why the local file could not be created or written, with the system's cause: the disk,
// not the server, is at fault.
QString erroreLocale(const QString &file, int err)
{
    return QStringLiteral("impossibile scrivere il file %1: %2")
        .arg(QDir::toNativeSeparators(file), OsError::describe(err));
}

} // namespace

QString InternetFile::motivo(const QString &sErrorDescription)
{
    if (sErrorDescription == QLatin1String("Could not find Url"))
        return QStringLiteral("il server non ha inviato il file");
    if (sErrorDescription == QLatin1String("Could not read Url"))
        return QStringLiteral("il trasferimento si è interrotto o il file è troppo grande");
    return sErrorDescription;
}

InternetFile::InternetFile(QObject *parent) : QObject(parent), m_rete(new QNetworkAccessManager(this)) {}

InternetFile::~InternetFile() = default;

bool InternetFile::preparaRete()
{
    switch (ConnectType) {
    case 0: m_rete->setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy)); return true;
    case 1: m_rete->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, ProxyServer, quint16(ProxyPort))); return true;
    case 2: m_rete->setProxy(QNetworkProxy(QNetworkProxy::NoProxy)); return true;
    default: return false;
    }
}

void InternetFile::RequestInformation()
{
    const QUrl u(Url);
    if (m_inCorso || !preparaRete() || !indirizzoWeb(u))
        return;
    QUrl conUtente = u;
    if (!SiteUser.isEmpty()) {
        conUtente.setUserName(SiteUser);
        conUtente.setPassword(SitePassword);
    }
    m_annulla = false;
    std::unique_ptr<QNetworkReply> r(m_rete->head(RispostaInterrotta::richiesta(conUtente)));
    QEventLoop attesa;
    QTimer::singleShot(Attesa, &attesa, [&] { r->abort(); });
    connect(r.get(), &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    // A handler may cancel the request as it cancels a transfer.
    QTimer controllo;
    connect(&controllo, &QTimer::timeout, &attesa, [&] {
        emit DownloadTick(0);
        if (m_annulla)
            r->abort();
    });
    controllo.start(kControllo);
    if (!r->isFinished())
        attesa.exec();
    controllo.stop();
    const int stato = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (stato == 0)
        return; // no reply: the values stay as they were
    m_fileExists = stato == 200;
    const QByteArray data = r->rawHeader("Last-Modified");
    m_lastModified = data.isEmpty() ? QStringLiteral("Not Available") : QString::fromLatin1(data);
    m_fileSize = stato == 200 ? RispostaInterrotta::lunghezzaDichiarata(*r) : -1;
}

bool InternetFile::StartDownload() { return scarica(0); }

bool InternetFile::ResumeDownload()
{
    const QFileInfo f(LocalFile);
    return scarica(f.isFile() ? f.size() : 0);
}

bool InternetFile::scarica(qint64 inizio)
{
    if (m_inCorso)
        return false;
    m_inCorso = true;
    m_annulla = false;
    struct Fine
    {
        bool &f;
        ~Fine() { f = false; }
    } fine{m_inCorso};

    const QUrl u(Url);
    if (!preparaRete() || !indirizzoWeb(u) || LocalFile.isEmpty()) {
        emit DownloadError(QStringLiteral("Could not find Url"));
        return true;
    }
    QNetworkRequest req = RispostaInterrotta::richiesta(u);
    if (inizio > 0)
        req.setRawHeader("Range", "bytes=" + QByteArray::number(inizio) + '-');
    std::unique_ptr<QNetworkReply> r(m_rete->get(req));
    QEventLoop attesa;
    connect(r.get(), &QNetworkReply::readyRead, &attesa, &QEventLoop::quit);
    connect(r.get(), &QNetworkReply::finished, &attesa, &QEventLoop::quit);

    QFile file(LocalFile);
    bool aperto = false;
    qint64 conta = inizio;
    // The deadline, the rate floor and the cancel, checked every kControllo ms.
    QString lento;
    qint64 ricevuti = 0, ricevutiInizioTratto = 0;
    connect(r.get(), &QNetworkReply::downloadProgress, &attesa, [&](qint64 n, qint64) { ricevuti = n; });
    QElapsedTimer durata, tratto;
    durata.start();
    tratto.start();
    QTimer controllo;
    connect(&controllo, &QTimer::timeout, &attesa, [&] {
        emit DownloadTick(conta);
        if (m_annulla) {
            attesa.quit();
            return;
        }
        if (durata.elapsed() > Scadenza) {
            lento = QStringLiteral("il trasferimento ha superato il tempo massimo di %1 secondi").arg(Scadenza / 1000);
        } else if (tratto.elapsed() >= Attesa) {
            if (ricevuti - ricevutiInizioTratto < VelocitaMinima * Attesa / 1000)
                lento = QStringLiteral("il server invia il file troppo lentamente (meno di %1 byte al secondo)")
                            .arg(VelocitaMinima);
            ricevutiInizioTratto = ricevuti;
            tratto.restart();
        }
        if (!lento.isEmpty())
            r->abort();
    });
    controllo.start(kControllo);
    qint64 primoByte = 0; // where the reply's body starts in the file
    auto chiudi = [&] {
        r->abort();
        file.close();
    };
    // The transfer ends with an error; a local file's errno is read, as the argument, before
    // closing can change it.
    auto fallisce = [&](const QString &errore) {
        chiudi();
        emit DownloadError(errore);
        return true;
    };
    auto annullato = [&] {
        emit DownloadCancelled(conta);
        chiudi();
        return true;
    };
    for (;;) {
        if (!r->isFinished() && r->bytesAvailable() < kBlocco)
            attesa.exec();
        if (!lento.isEmpty())
            return fallisce(lento);
        if (m_annulla)
            return annullato();
        const int stato = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!aperto && stato != 0) {
            // The file is touched only once the server has answered with the file itself.
            const bool parte = inizio > 0 && stato == 206;
            if (stato != 200 && !parte) {
                const QString occupato = RispostaInterrotta::serverOccupato(*r);
                return fallisce(occupato.isEmpty() ? QStringLiteral("Could not find Url")
                                                   : occupato);
            }
            if (!parte)
                conta = 0;
            primoByte = conta;
            if (!file.open(parte ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate)))
                return fallisce(erroreLocale(LocalFile, errno));
            aperto = true;
        }
        const bool finita = r->isFinished();
        if (finita && r->error() != QNetworkReply::NoError)
            return fallisce(QString::fromLatin1(aperto ? "Could not read Url" : "Could not find Url"));
        if (!aperto)
            continue;
        // Whole blocks as they come; the rest once the transfer is over.
        while (r->bytesAvailable() >= kBlocco || (finita && r->bytesAvailable() > 0)) {
            const QByteArray blocco = r->read(kBlocco);
            if (conta + blocco.size() > MassimoByte)
                return fallisce(QStringLiteral("Could not read Url"));
            if (file.write(blocco) != blocco.size())
                return fallisce(erroreLocale(LocalFile, errno));
            conta += blocco.size();
            emit DownloadProgress(conta);
            if (m_annulla)
                return annullato();
        }
        if (finita)
            break;
    }
    if (RispostaInterrotta::piuCorta(*r, conta - primoByte))
        return fallisce(QStringLiteral("Could not read Url"));
    // The last, empty read.
    emit DownloadProgress(conta);
    if (m_annulla)
        return annullato();
    // The bytes still buffered reach the disk here: a disk that fills up now fails the
    // transfer instead of leaving a short file reported complete.
    if (!file.flush())
        return fallisce(erroreLocale(LocalFile, errno));
    file.close();
    emit DownloadComplete();
    return true;
}
