// The update server on Qt HTTP Server: the four requests of the program, the archive zips
// ("archivi/<name>.zip") and the files of the publish folder ("pubblica/<name>"), over GET
// and HEAD, with a byte range ("Range: bytes=N-") for resumed transfers. Anything else is
// answered with status 404 and the text "404 Not Found".
#pragma once

#include "archiviserver.h"
#include "rispostedelserver.h"

#include <QAbstractHttpServer>
#include <QString>

class ServerAggiornamenti : public QAbstractHttpServer
{
    Q_OBJECT
public:
    // archivi: what is published; pubblica: the publish folder (may be empty: nothing).
    ServerAggiornamenti(const ArchiviServer &archivi, const QString &pubblica, QObject *parent = nullptr);

    // Test switch: every file transfer stops after half its bytes, the connection closed.
    void impostaTroncamento(bool tronca) { m_tronca = tronca; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void testo(const QHttpServerRequest &request, QTcpSocket *socket, const QString &corpo);
    void file(const QHttpServerRequest &request, QTcpSocket *socket, const QByteArray &dati,
              const QByteArray &tipo);
    void nonTrovato(const QHttpServerRequest &request, QTcpSocket *socket);
    [[nodiscard]] QString base(const QHttpServerRequest &request) const;

    const ArchiviServer &m_archivi;
    QString m_pubblica;
    RisposteDelServer::Pubblicazione m_pubblicazione;
    bool m_tronca = false;
};
