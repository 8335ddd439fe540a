#include "serverhttp.h"

#include "connessionehttp.h"
#include "rifiuto503.h"

#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <sys/resource.h>

namespace {

// Files the process keeps for itself (standard streams, the listening socket, the
// event loop's own) besides those of its connections.
constexpr rlim_t kRiservati = 32;

int limiteDeiFile(int richiesto)
{
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0 || r.rlim_cur == RLIM_INFINITY)
        return richiesto;
    const rlim_t liberi = r.rlim_cur > kRiservati ? (r.rlim_cur - kRiservati) / 2 : 1;
    return int(std::clamp<rlim_t>(liberi, 1, rlim_t(richiesto)));
}

} // namespace

ServerHttp::ServerHttp(QObject *parent) : QTcpServer(parent)
{
    impostaMassimoConnessioni(kMassimoConnessioni);
    setListenBacklogSize(kCodaDiAscolto);
    // Replies of draws are built a few at a time even on a machine of one or two cores, so
    // that a few long ones do not keep the next from starting.
    m_lavori.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
    // Out of descriptors, QTcpServer stops accepting for good: it takes new clients again
    // as soon as connections have been closed.
    connect(this, &QTcpServer::acceptError, this, [this] {
        QTimer::singleShot(100, this, [this] {
            if (!m_inPausa)
                resumeAccepting();
        });
    });
}

ServerHttp::~ServerHttp()
{
    m_lavori.waitForDone();
    // The clients being refused go with the server's children, once its connections to them
    // are gone.
    const QList<ConnessioneHttp *> connessioni = std::exchange(m_connessioni, {});
    for (ConnessioneHttp *c : connessioni) {
        c->disconnect(this);
        delete c;
    }
}

void ServerHttp::impostaMassimoConnessioni(int n)
{
    m_massimo = limiteDeiFile(std::max(1, n));
}

void ServerHttp::incomingConnection(qintptr descrittore)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descrittore)) {
        delete socket;
        return;
    }
    if (int(m_connessioni.size()) >= m_massimo && !faiPosto()) {
        rifiuta(socket);
        return;
    }
    auto *c = new ConnessioneHttp(socket, this, m_tempoMassimo);
    m_connessioni.append(c);
    connect(c, &ConnessioneHttp::chiusa, this, [this](ConnessioneHttp *x) { m_connessioni.removeOne(x); });
}

void ServerHttp::rifiuta(QTcpSocket *socket)
{
    auto *r = new Rifiuto503(socket, this);
    ++m_rifiuti;
    connect(r, &QObject::destroyed, this, [this] {
        --m_rifiuti;
        if (m_inPausa && m_rifiuti < m_massimo) {
            m_inPausa = false;
            resumeAccepting();
        }
    });
    // Each costs a descriptor until its client has read the reply: the next clients wait.
    if (m_rifiuti >= m_massimo && !m_inPausa) {
        m_inPausa = true;
        pauseAccepting();
    }
}

bool ServerHttp::faiPosto()
{
    ConnessioneHttp *scelta = nullptr;
    for (ConnessioneHttp *c : std::as_const(m_connessioni)) {
        if (c->inattesaDopoRisposta() && (!scelta || c->inattesaDaMs() > scelta->inattesaDaMs()))
            scelta = c;
    }
    if (!scelta)
        return false;
    scelta->chiudi();
    return true;
}

void ServerHttp::lavoraAParte(ConnessioneHttp *connessione, const QByteArray &tipo,
                              std::function<QByteArray()> lavoro)
{
    QPointer<ConnessioneHttp> c(connessione);
    m_lavori.start([this, c, tipo, lavoro = std::move(lavoro)] {
        QByteArray corpo = lavoro();
        // Back on the server's thread; the server waits for its work before it goes.
        QMetaObject::invokeMethod(
            this,
            [c, tipo, corpo = std::move(corpo)] {
                if (c)
                    c->rispondi(RispostaHttp::dati(200, corpo, tipo));
            },
            Qt::QueuedConnection);
    });
}
