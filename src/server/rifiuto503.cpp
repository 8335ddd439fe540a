#include "rifiuto503.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

Rifiuto503::Rifiuto503(QTcpSocket *socket, QObject *parent) : QObject(parent), m_socket(socket)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &Rifiuto503::chiudiScrittura);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { m_socket->readAll(); });
    // Closed by the client (once what was written has gone), or reset; the time limit covers
    // every other case.
    connect(m_socket, &QTcpSocket::disconnected, this, &Rifiuto503::fine);
    QTimer::singleShot(kDurataMs, this, &Rifiuto503::fine);
    const QByteArray corpo = "503 Service Unavailable";
    m_socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: " + QByteArray::number(corpo.size())
                    + "\r\nContent-Type: text/plain\r\nRetry-After: "
                    + QByteArray::number(kRiprovaSecondi) + "\r\nConnection: close\r\n\r\n"
                    + corpo);
    m_socket->flush();
}

void Rifiuto503::chiudiScrittura()
{
    if (m_scritturaChiusa || m_socket->bytesToWrite() > 0)
        return;
    // The reply is with the system: it follows it with the close of this half.
    m_scritturaChiusa = true;
    ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
}

void Rifiuto503::fine()
{
    m_socket->disconnect(this);
    m_socket->abort();
    deleteLater();
}
