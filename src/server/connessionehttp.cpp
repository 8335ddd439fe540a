#include "connessionehttp.h"

#include "serverhttp.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <sys/ioctl.h>

namespace {

// Slices of a body handed to the socket, and how much the socket may hold unsent.
constexpr qint64 kFetta = 64 * 1024;

} // namespace

ConnessioneHttp::ConnessioneHttp(QTcpSocket *socket, ServerHttp *server, int tempoMassimoMs)
    : QObject(server), m_socket(socket), m_server(server), m_tempoMassimo(tempoMassimoMs)
{
    m_socket->setParent(this);
    // Unread bytes stay with the system, which stops the client when they pile up.
    m_socket->setReadBufferSize(kMassimaTestata);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ConnessioneHttp::scaduto);
    connect(m_socket, &QTcpSocket::readyRead, this, &ConnessioneHttp::leggi);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &ConnessioneHttp::scrivi);
    connect(m_socket, &QTcpSocket::disconnected, this, &ConnessioneHttp::chiudi);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &ConnessioneHttp::chiudi);
    inAttesa();
}

ConnessioneHttp::~ConnessioneHttp()
{
    m_socket->disconnect(this);
}

QString ConnessioneHttp::indirizzoLocale() const
{
    const QHostAddress a = m_socket->localAddress();
    QString host = a.toString();
    if (a.protocol() == QAbstractSocket::IPv6Protocol && !a.toIPv4Address())
        host = QLatin1Char('[') + host.section(QLatin1Char('%'), 0, 0) + QLatin1Char(']');
    else if (a.toIPv4Address())
        host = QHostAddress(a.toIPv4Address()).toString();
    return host + QLatin1Char(':') + QString::number(m_socket->localPort());
}

bool ConnessioneHttp::inattesaDopoRisposta() const
{
    if (m_stato != Stato::attesa || !m_risposto || !m_buffer.isEmpty()
        || m_socket->bytesAvailable() > 0)
        return false;
    int inArrivo = 0;
    return ::ioctl(int(m_socket->socketDescriptor()), FIONREAD, &inArrivo) == 0 && inArrivo == 0;
}

void ConnessioneHttp::chiudi()
{
    if (m_finita)
        return;
    m_stato = Stato::chiusura;
    m_timer.stop();
    m_corpo.reset();
    m_socket->abort();
    termina();
}

void ConnessioneHttp::termina()
{
    if (m_finita)
        return;
    m_finita = true;
    emit chiusa(this);
    deleteLater();
}

void ConnessioneHttp::inAttesa()
{
    m_stato = Stato::attesa;
    m_dallUltima.start();
    // The whole next request head must come within the time-out, however it is spread.
    m_timer.start(m_tempoMassimo);
    if (!m_buffer.isEmpty() || m_socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &ConnessioneHttp::leggi);
}

void ConnessioneHttp::leggi()
{
    if (m_stato != Stato::attesa)
        return; // the next request waits for this reply
    m_buffer += m_socket->read(kMassimaTestata + 4 - m_buffer.size());
    qsizetype fine = m_buffer.indexOf("\r\n\r\n");
    qsizetype salto = 4;
    if (fine < 0) {
        fine = m_buffer.indexOf("\n\n");
        salto = 2;
    }
    m_testa = false;
    if (fine < 0) {
        if (m_buffer.size() > kMassimaTestata)
            invia(RispostaHttp::dati(431, "431 Request Header Fields Too Large", "text/plain"), false);
        return;
    }
    const QByteArray testata = m_buffer.left(fine);
    m_buffer.remove(0, fine + salto);
    const auto richiesta = RichiestaHttp::leggi(testata);
    if (!richiesta) {
        invia(RispostaHttp::dati(400, "400 Bad Request", "text/plain"), false);
        return;
    }
    m_restaAperta = richiesta->restaAperta();
    m_testa = richiesta->testa();
    m_stato = Stato::lavoro;
    m_timer.stop();
    m_server->gestisci(*richiesta, this);
}

void ConnessioneHttp::rispondi(RispostaHttp risposta)
{
    if (m_stato == Stato::lavoro)
        invia(std::move(risposta), m_restaAperta);
}

void ConnessioneHttp::invia(RispostaHttp risposta, bool restaAperta)
{
    m_restaAperta = restaAperta && risposta.taglio < 0;
    QByteArray testata = "HTTP/1.1 " + QByteArray::number(risposta.stato) + ' ' + RispostaHttp::motivo(risposta.stato)
        + "\r\nContent-Length: " + QByteArray::number(risposta.lunghezza) + "\r\n";
    if (!risposta.tipo.isEmpty())
        testata += "Content-Type: " + risposta.tipo + "\r\n";
    for (const auto &[nome, valore] : risposta.altre)
        testata += nome + ": " + valore + "\r\n";
    testata += m_restaAperta ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    m_stato = Stato::invio;
    m_troncata = risposta.taglio >= 0;
    m_restanti = m_testa ? 0 : (m_troncata ? std::min(risposta.taglio, risposta.lunghezza) : risposta.lunghezza);
    m_corpo = std::move(risposta.corpo);
    m_socket->write(testata);
    m_inizioIntervallo = m_restanti + m_socket->bytesToWrite();
    m_timer.start(m_tempoMassimo);
    scrivi();
}

void ConnessioneHttp::scrivi()
{
    if (m_stato != Stato::invio)
        return;
    while (m_restanti > 0 && m_socket->bytesToWrite() < kFetta) {
        const QByteArray fetta = m_corpo ? m_corpo->read(std::min(kFetta, m_restanti)) : QByteArray();
        if (fetta.isEmpty()) {
            // The file ended before its length (cut while being sent): the client must not
            // take what it got for the whole.
            chiudi();
            return;
        }
        m_socket->write(fetta);
        m_restanti -= fetta.size();
    }
    if (m_restanti > 0 || m_socket->bytesToWrite() > 0)
        return;
    m_corpo.reset();
    if (!m_restaAperta) {
        m_stato = Stato::chiusura;
        m_timer.stop();
        connect(m_socket, &QTcpSocket::disconnected, this, &ConnessioneHttp::termina);
        m_socket->disconnectFromHost();
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            termina();
        return;
    }
    m_risposto = true;
    inAttesa();
}

void ConnessioneHttp::scaduto()
{
    if (m_stato == Stato::invio) {
        // A reply is dropped only when the client took less than the least rate asks.
        const qint64 ora = m_restanti + m_socket->bytesToWrite();
        if (m_inizioIntervallo - ora >= std::min(kMinimoPerIntervallo, m_inizioIntervallo)) {
            m_inizioIntervallo = ora;
            m_timer.start(m_tempoMassimo);
            return;
        }
    }
    chiudi();
}
