// A client turned away while every connection of the server is busy: it is told "503" with
// Retry-After (try again in a few seconds), then the server's half of the connection is
// closed as soon as the reply is out, and what the client still sends is read and dropped
// until it closes its own half. Closed with unread bytes, the system would reset the
// connection, and a client that had not read the reply yet would lose it. However the
// client behaves, the socket goes after kDurataMs.
#pragma once

#include <QObject>

class QTcpSocket;

class Rifiuto503 : public QObject
{
public:
    // Seconds the client is told to wait before it asks again.
    static constexpr int kRiprovaSecondi = 5;
    static constexpr int kDurataMs = 3000;

    // Takes the socket; deletes itself when the exchange is over.
    Rifiuto503(QTcpSocket *socket, QObject *parent);

private:
    void chiudiScrittura();
    void fine();

    QTcpSocket *m_socket;
    bool m_scritturaChiusa = false;
};
