// The update server: the four requests of the program, the archive zips
// ("archivi/<name>.zip") and the files of the publish folder ("pubblica/<name>"), over GET
// and HEAD, with a byte range ("Range: bytes=N-") for resumed transfers; a range that starts
// at or past the end is answered with status 416. Anything else is answered with status 404
// and the text "404 Not Found". A published file is served only when it is a regular file
// whose real path (links followed) lies inside the publish folder, and it is read from disk
// as the client takes it. The draws replies are made on other threads.
#pragma once

#include "archiviserver.h"
#include "rispostedelserver.h"
#include "serverhttp.h"

#include <QFile>
#include <QString>

#include <functional>
#include <memory>

class ServerAggiornamenti : public ServerHttp
{
    Q_OBJECT
public:
    // archivi: what is published; pubblica: the publish folder (may be empty: nothing).
    ServerAggiornamenti(const ArchiviServer &archivi, const QString &pubblica, QObject *parent = nullptr);

    // Test switch: every file transfer stops after half its bytes, the connection closed.
    void impostaTroncamento(bool tronca) { m_tronca = tronca; }
    // Test switch: run on the worker thread before each draws reply is made.
    void impostaPrimaDelCalcolo(std::function<void()> f) { m_primaDelCalcolo = std::move(f); }

    void gestisci(const RichiestaHttp &richiesta, ConnessioneHttp *connessione) override;

    // The published file of that name, open for reading; none when it is not one of the
    // folder's regular files (or is "pubblica.ini").
    [[nodiscard]] std::unique_ptr<QFile> apriPubblicato(const QString &nome) const;

private:
    void file(const RichiestaHttp &richiesta, ConnessioneHttp *connessione, std::unique_ptr<QIODevice> dati,
              qint64 dimensione, const QByteArray &tipo);
    [[nodiscard]] QString base(const RichiestaHttp &richiesta, const ConnessioneHttp *connessione) const;
    [[nodiscard]] QString controlloProgramma(const RichiestaHttp &richiesta, const ConnessioneHttp *connessione) const;

    const ArchiviServer &m_archivi;
    QString m_pubblica;
    RisposteDelServer::Pubblicazione m_pubblicazione;
    bool m_tronca = false;
    std::function<void()> m_primaDelCalcolo;
};
