// A small HTTP/1.1 server on QTcpServer: keeps at most a set number of connections (fewer
// when the process may open fewer files: each can hold a socket and a file). A new client
// over that number takes the place of the connection idle longest after a reply, never of
// one whose request is still to come or be answered; when there is none it is told "503"
// with Retry-After (Rifiuto503). While as many clients are being told so as there are
// connections, no more are accepted: the rest wait in the listen backlog. Work that takes
// long (gestisci hands it to lavoraAParte) runs on other threads, so that the others are
// answered meanwhile.
#pragma once

#include "messaggihttp.h"

#include <QList>
#include <QTcpServer>
#include <QThreadPool>

#include <functional>

class ConnessioneHttp;
class QTcpSocket;

class ServerHttp : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr int kMassimoConnessioni = 256;
    static constexpr int kTempoMassimoMs = 15000;
    // Clients the system keeps waiting to be accepted (it caps it at its own limit).
    static constexpr int kCodaDiAscolto = 4096;

    explicit ServerHttp(QObject *parent = nullptr);
    ~ServerHttp() override;

    // The most connections kept, at most what the limit of open files allows.
    void impostaMassimoConnessioni(int n);
    [[nodiscard]] int massimoConnessioni() const { return m_massimo; }
    // The time-out of a request head, of an idle connection and of a reply not taken.
    void impostaTempoMassimo(int ms) { m_tempoMassimo = ms; }
    [[nodiscard]] int connessioni() const { return int(m_connessioni.size()); }

    // Answers a request through connessione->rispondi, at once or later.
    virtual void gestisci(const RichiestaHttp &richiesta, ConnessioneHttp *connessione) = 0;

protected:
    void incomingConnection(qintptr descrittore) override;
    // Runs lavoro on another thread and sends the body it makes (status 200) on the
    // connection, unless the client has gone by then.
    void lavoraAParte(ConnessioneHttp *connessione, const QByteArray &tipo, std::function<QByteArray()> lavoro);

private:
    bool faiPosto();
    void rifiuta(QTcpSocket *socket);

    QList<ConnessioneHttp *> m_connessioni;
    int m_rifiuti = 0; // clients being told "503"
    bool m_inPausa = false;
    int m_massimo = kMassimoConnessioni;
    int m_tempoMassimo = kTempoMassimoMs;
    QThreadPool m_lavori;
};
