#include "serveraggiornamenti.h"

#include "connessionehttp.h"

#include <online/installazionearchivio.h>
#include <online/richiesteaggiornamento.h>

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kTipoTesto[] = "text/plain; charset=windows-1252";
constexpr char kPubblicazione[] = "pubblica.ini";

int numero(const QUrlQuery &q, const char *chiave)
{
    return q.queryItemValue(QLatin1String(chiave)).toInt();
}

RispostaHttp nonTrovato()
{
    return RispostaHttp::dati(404, "<html><body><h1>404 Not Found</h1></body></html>", "text/html");
}

// A Host field that is a name or an address with an optional port, and nothing more.
bool hostValido(const QByteArray &host)
{
    static const QRegularExpression forma(QStringLiteral(
        R"(^(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,62})(?:\.[A-Za-z0-9-]{1,63})*\.?|\[[0-9A-Fa-f:.]+\])(?::[0-9]{1,5})?$)"));
    return host.size() <= 260 && forma.match(QString::fromLatin1(host)).hasMatch();
}

} // namespace

ServerAggiornamenti::ServerAggiornamenti(const ArchiviServer &archivi, const QString &pubblica, QObject *parent)
    : ServerHttp(parent), m_archivi(archivi), m_pubblica(pubblica)
{
    if (!pubblica.isEmpty())
        m_pubblicazione = RisposteDelServer::leggiPubblicazione(pubblica);
}

QString ServerAggiornamenti::base(const RichiestaHttp &richiesta, const ConnessioneHttp *connessione) const
{
    // The addresses the server names point at itself: the host the client asked for, or the
    // address it reached when the Host field is missing or not a plain host.
    const QByteArray host = richiesta.valore("host");
    return QStringLiteral("http://") + (hostValido(host) ? QString::fromLatin1(host) : connessione->indirizzoLocale())
        + QLatin1Char('/');
}

std::unique_ptr<QFile> ServerAggiornamenti::apriPubblicato(const QString &nome) const
{
    if (m_pubblica.isEmpty() || !RichiesteAggiornamento::nomeSemplice(nome) || nome == QLatin1String(kPubblicazione))
        return nullptr;
    const QString cartella = QFileInfo(m_pubblica).canonicalFilePath();
    const QString reale = QFileInfo(QDir(m_pubblica).filePath(nome)).canonicalFilePath();
    if (cartella.isEmpty() || reale.isEmpty() || !reale.startsWith(cartella + QLatin1Char('/'))
        || reale == QDir(cartella).filePath(QLatin1String(kPubblicazione)))
        return nullptr;
    // Opened by its real path, never through a link put there meanwhile, and never waiting on
    // a pipe: only a regular file is served, and only one with no other name: a hard link
    // looks like a file of the folder wherever its bytes are.
    const int fd = ::open(QFile::encodeName(reale).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st{};
    auto f = std::make_unique<QFile>();
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1
        || !f->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return f;
}

QString ServerAggiornamenti::controlloProgramma(const RichiestaHttp &richiesta, const ConnessioneHttp *connessione) const
{
    // Release notes and news are named only as files this server serves.
    RisposteDelServer::Pubblicazione p = m_pubblicazione;
    if (!p.note.isEmpty() && !apriPubblicato(p.note))
        p.note.clear();
    if (!p.notizie.isEmpty() && !apriPubblicato(p.notizie))
        p.notizie.clear();
    const QUrlQuery q(richiesta.url);
    return RisposteDelServer::controlloProgramma(p, base(richiesta, connessione), numero(q, "major"),
                                                 numero(q, "minor"), numero(q, "revision"));
}

void ServerAggiornamenti::gestisci(const RichiestaHttp &richiesta, ConnessioneHttp *connessione)
{
    using namespace RichiesteAggiornamento;
    if (richiesta.metodo != "GET" && !richiesta.testa()) {
        connessione->rispondi(nonTrovato());
        return;
    }
    auto testo = [&](const QString &corpo) { connessione->rispondi(RispostaHttp::dati(200, corpo.toLatin1(), kTipoTesto)); };
    const QString percorso = richiesta.url.path().mid(1);
    const QUrlQuery q(richiesta.url);
    const int gioco = giocoDaCodice(q.queryItemValue(QStringLiteral("gioco")));
    if (percorso == QLatin1String(kRevisioni)) {
        testo(RisposteDelServer::revisioni(m_archivi));
    } else if (percorso == QLatin1String(kControlloProgramma)) {
        testo(controlloProgramma(richiesta, connessione));
    } else if (percorso == QLatin1String(kZipArchivio) && m_archivi.presente(gioco)) {
        testo(base(richiesta, connessione) + QLatin1String(RisposteDelServer::kCartellaArchivi) + QLatin1Char('/')
              + InstallazioneArchivio::nomeZip(QLatin1String(ArchiviServer::nomeArchivio(gioco))));
    } else if (percorso == QLatin1String(kEstrazioni) && gioco >= 0) {
        const QDate dal = QDate::fromString(q.queryItemValue(QStringLiteral("fromdate")),
                                            QLatin1String(kFormatoDataRichiesta));
        if (!dal.isValid()) {
            connessione->rispondi(nonTrovato());
            return;
        }
        // A long reply is made on another thread: the other clients are answered meanwhile.
        lavoraAParte(connessione, kTipoTesto, [&archivi = m_archivi, gioco, dal, prima = m_primaDelCalcolo] {
            if (prima)
                prima();
            return RisposteDelServer::estrazioni(archivi, gioco, dal).toLatin1();
        });
    } else if (percorso.startsWith(QLatin1String(RisposteDelServer::kCartellaArchivi) + QLatin1Char('/'))) {
        const QString nome = percorso.section(QLatin1Char('/'), 1);
        for (int g : kGiochi) {
            if (m_archivi.presente(g) && nome == InstallazioneArchivio::nomeZip(QLatin1String(ArchiviServer::nomeArchivio(g)))) {
                auto dati = std::make_unique<QBuffer>();
                dati->setData(m_archivi.zip(g));
                dati->open(QIODevice::ReadOnly);
                file(richiesta, connessione, std::move(dati), m_archivi.zip(g).size(), "application/zip");
                return;
            }
        }
        connessione->rispondi(nonTrovato());
    } else if (percorso.startsWith(QLatin1String(RisposteDelServer::kCartellaPubblica) + QLatin1Char('/'))) {
        const QString nome = percorso.section(QLatin1Char('/'), 1);
        std::unique_ptr<QFile> f = apriPubblicato(nome);
        if (!f) {
            connessione->rispondi(nonTrovato());
            return;
        }
        const qint64 dimensione = f->size();
        file(richiesta, connessione, std::move(f), dimensione,
             nome.endsWith(QLatin1String(".html")) ? "text/html; charset=utf-8" : "application/octet-stream");
    } else {
        connessione->rispondi(nonTrovato());
    }
}

void ServerAggiornamenti::file(const RichiestaHttp &richiesta, ConnessioneHttp *connessione,
                               std::unique_ptr<QIODevice> dati, qint64 dimensione, const QByteArray &tipo)
{
    // "Range: bytes=N-": the bytes from N on, status 206; from the end on or past it, 416.
    qint64 da = 0;
    const QByteArray range = richiesta.valore("range").trimmed();
    if (range.startsWith("bytes=") && range.endsWith('-')) {
        bool ok = false;
        const qint64 n = range.mid(6, range.size() - 7).toLongLong(&ok);
        if (ok && n >= dimensione) {
            RispostaHttp r = RispostaHttp::dati(416, QByteArray(), QByteArray());
            r.altre.append({"Content-Range", "bytes */" + QByteArray::number(dimensione)});
            connessione->rispondi(std::move(r));
            return;
        }
        if (ok && n > 0)
            da = n;
    }
    if (da > 0 && !dati->seek(da)) {
        connessione->rispondi(nonTrovato());
        return;
    }
    RispostaHttp r;
    r.stato = da > 0 ? 206 : 200;
    r.tipo = tipo;
    r.corpo = std::move(dati);
    r.lunghezza = dimensione - da;
    if (da > 0)
        r.altre.append({"Content-Range", "bytes " + QByteArray::number(da) + '-' + QByteArray::number(dimensione - 1)
                                             + '/' + QByteArray::number(dimensione)});
    if (m_tronca)
        r.taglio = r.lunghezza / 2;
    connessione->rispondi(std::move(r));
}
