#include "serveraggiornamenti.h"

#include <online/installazionearchivio.h>
#include <online/richiesteaggiornamento.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

int numero(const QUrlQuery &q, const char *chiave)
{
    return q.queryItemValue(QLatin1String(chiave)).toInt();
}

} // namespace

ServerAggiornamenti::ServerAggiornamenti(const ArchiviServer &archivi, const QString &pubblica, QObject *parent)
    : QAbstractHttpServer(parent), m_archivi(archivi), m_pubblica(pubblica)
{
    if (!pubblica.isEmpty())
        m_pubblicazione = RisposteDelServer::leggiPubblicazione(pubblica);
}

QString ServerAggiornamenti::base(const QHttpServerRequest &request) const
{
    const QByteArray host = request.value("Host");
    return QStringLiteral("http://") + QString::fromLatin1(host.isEmpty() ? QByteArray("127.0.0.1") : host) + QLatin1Char('/');
}

bool ServerAggiornamenti::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    using namespace RichiesteAggiornamento;
    if (request.method() != QHttpServerRequest::Method::Get && request.method() != QHttpServerRequest::Method::Head) {
        nonTrovato(request, socket);
        return true;
    }
    const QString percorso = request.url().path().mid(1);
    const QUrlQuery q = request.query();
    const int gioco = giocoDaCodice(q.queryItemValue(QStringLiteral("gioco")));
    if (percorso == QLatin1String(kRevisioni)) {
        testo(request, socket, RisposteDelServer::revisioni(m_archivi));
    } else if (percorso == QLatin1String(kControlloProgramma)) {
        testo(request, socket, RisposteDelServer::controlloProgramma(m_pubblicazione, base(request), numero(q, "major"),
                                                                    numero(q, "minor"), numero(q, "revision")));
    } else if (percorso == QLatin1String(kZipArchivio) && m_archivi.presente(gioco)) {
        testo(request, socket, base(request) + QLatin1String(RisposteDelServer::kCartellaArchivi) + QLatin1Char('/')
                                   + InstallazioneArchivio::nomeZip(QLatin1String(ArchiviServer::nomeArchivio(gioco))));
    } else if (percorso == QLatin1String(kEstrazioni) && gioco >= 0) {
        const QDate dal = QDate::fromString(q.queryItemValue(QStringLiteral("fromdate")),
                                            QLatin1String(kFormatoDataRichiesta));
        if (!dal.isValid())
            nonTrovato(request, socket);
        else
            testo(request, socket, RisposteDelServer::estrazioni(m_archivi, gioco, dal));
    } else if (percorso.startsWith(QLatin1String(RisposteDelServer::kCartellaArchivi) + QLatin1Char('/'))) {
        const QString nome = percorso.section(QLatin1Char('/'), 1);
        for (int g : kGiochi) {
            if (m_archivi.presente(g) && nome == InstallazioneArchivio::nomeZip(QLatin1String(ArchiviServer::nomeArchivio(g)))) {
                file(request, socket, m_archivi.zip(g), "application/zip");
                return true;
            }
        }
        nonTrovato(request, socket);
    } else if (percorso.startsWith(QLatin1String(RisposteDelServer::kCartellaPubblica) + QLatin1Char('/'))
               && !m_pubblica.isEmpty()) {
        const QString nome = percorso.section(QLatin1Char('/'), 1);
        const QFileInfo info(QDir(m_pubblica).filePath(nome));
        QFile f(info.filePath());
        if (!nomeSemplice(nome) || nome == QLatin1String("pubblica.ini") || !info.isFile() || !f.open(QIODevice::ReadOnly))
            nonTrovato(request, socket);
        else
            file(request, socket, f.readAll(),
                 nome.endsWith(QLatin1String(".html")) ? "text/html; charset=utf-8" : "application/octet-stream");
    } else {
        nonTrovato(request, socket);
    }
    return true;
}

void ServerAggiornamenti::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    nonTrovato(request, socket);
}

void ServerAggiornamenti::testo(const QHttpServerRequest &request, QTcpSocket *socket, const QString &corpo)
{
    makeResponder(request, socket).write(corpo.toLatin1(), "text/plain; charset=windows-1252");
}

void ServerAggiornamenti::nonTrovato(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket)
        .write(QByteArray("<html><body><h1>404 Not Found</h1></body></html>"), "text/html",
               QHttpServerResponder::StatusCode::NotFound);
}

void ServerAggiornamenti::file(const QHttpServerRequest &request, QTcpSocket *socket, const QByteArray &dati,
                               const QByteArray &tipo)
{
    // "Range: bytes=N-": the bytes from N on, status 206.
    qint64 da = 0;
    const QByteArray range = request.value("Range").trimmed();
    if (range.startsWith("bytes=") && range.endsWith('-')) {
        bool ok = false;
        da = range.mid(6, range.size() - 7).toLongLong(&ok);
        if (!ok || da < 0 || da > dati.size())
            da = 0;
    }
    const QByteArray parte = dati.mid(da);
    QHttpServerResponder r = makeResponder(request, socket);
    r.writeStatusLine(da > 0 ? QHttpServerResponder::StatusCode::PartialContent : QHttpServerResponder::StatusCode::Ok);
    r.writeHeader("Content-Type", tipo);
    r.writeHeader("Content-Length", QByteArray::number(parte.size()));
    if (da > 0)
        r.writeHeader("Content-Range", "bytes " + QByteArray::number(da) + '-' + QByteArray::number(dati.size() - 1)
                                           + '/' + QByteArray::number(dati.size()));
    if (request.method() == QHttpServerRequest::Method::Head) {
        r.writeBody(QByteArray());
        return;
    }
    if (m_tronca) {
        r.writeBody(parte.left(parte.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    r.writeBody(parte);
}
