// One client of the HTTP server: reads its requests one at a time, hands each to the
// server and sends the reply, its body read from disk or memory a slice at a time as the
// client takes it (a client that reads nothing never makes the server hold a whole file).
// The connection is closed when the client asked for it (or spoke HTTP/1.0), after a
// request it cannot read, when no whole request head comes within the time-out (an idle
// client and one that sends a byte now and then alike), and when a reply is not taken at
// the least rate (kMinimoPerIntervallo bytes in each time-out).
#pragma once

#include "messaggihttp.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QTcpSocket;
class ServerHttp;

class ConnessioneHttp : public QObject
{
    Q_OBJECT
public:
    // Most bytes of a request head.
    static constexpr qsizetype kMassimaTestata = 16 * 1024;
    // The least a client takes of a reply in each time-out, unless less was left.
    static constexpr qint64 kMinimoPerIntervallo = 16 * 1024;

    ConnessioneHttp(QTcpSocket *socket, ServerHttp *server, int tempoMassimoMs);
    ~ConnessioneHttp() override;

    // The reply to the request handed to the server, now or later (at most one).
    void rispondi(RispostaHttp risposta);
    // The address and port the client reached ("127.0.0.1:8080", "[::1]:8080").
    [[nodiscard]] QString indirizzoLocale() const;
    // Idle after a reply: nothing of a next request has come (not even to the system). The
    // only kind of connection closed to make room for a new client: one whose request is
    // arriving, or that has not been answered yet, is never closed unanswered.
    [[nodiscard]] bool inattesaDopoRisposta() const;
    [[nodiscard]] qint64 inattesaDaMs() const { return m_dallUltima.elapsed(); }
    // Ends the connection at once.
    void chiudi();

signals:
    void chiusa(ConnessioneHttp *connessione);

private:
    enum class Stato { attesa, lavoro, invio, chiusura };
    void leggi();
    void scrivi();
    void scaduto();
    void inAttesa();
    void termina();
    void invia(RispostaHttp risposta, bool restaAperta);

    QTcpSocket *m_socket;
    ServerHttp *m_server;
    int m_tempoMassimo;
    Stato m_stato = Stato::attesa;
    QByteArray m_buffer;
    QTimer m_timer;
    QElapsedTimer m_dallUltima;
    bool m_restaAperta = true;
    bool m_testa = false;
    std::unique_ptr<QIODevice> m_corpo;
    qint64 m_restanti = 0;
    bool m_troncata = false;
    bool m_finita = false;
    bool m_risposto = false; // a reply was sent whole and the connection kept
    qint64 m_inizioIntervallo = 0; // bytes left (to read and in the socket) when the time-out began
};
