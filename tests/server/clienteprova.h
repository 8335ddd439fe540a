// For the update server's tests: a client on a raw socket that writes requests as given and
// reads replies byte by byte as the server sends them, the server started in the test on a
// thread of its own (for the switches a test sets on it), and the server's executable
// started as a process, optionally under a limit of open files. Loopback only; every wait
// is bounded.
#pragma once

#include <archiviserver.h>
#include <serveraggiornamenti.h>

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

#include <functional>

#include <sys/resource.h>

namespace clienteprova {

struct Risposta
{
    int stato = 0;
    QHash<QByteArray, QByteArray> campi; // names in lower case
    QByteArray corpo;
    bool completa = false; // the head and Content-Length bytes of body came in time
};

inline QByteArray get(const QByteArray &percorso, const QByteArray &altri = {}, const QByteArray &metodo = "GET")
{
    return metodo + ' ' + percorso + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + altri + "\r\n";
}

// One reply read from the socket within ms (HEAD: the head alone).
inline Risposta leggiRisposta(QTcpSocket &s, int ms, bool testa = false)
{
    QElapsedTimer t;
    t.start();
    auto attendi = [&] {
        const qint64 resta = ms - t.elapsed();
        return resta > 0 && s.waitForReadyRead(int(resta));
    };
    Risposta r;
    bool prima = true;
    for (;;) {
        if (!s.canReadLine()) {
            if (!attendi())
                return r;
            continue;
        }
        const QByteArray riga = s.readLine().trimmed();
        if (prima) {
            r.stato = riga.split(' ').value(1).toInt();
            prima = false;
        } else if (riga.isEmpty()) {
            break;
        } else {
            const qsizetype dp = riga.indexOf(':');
            r.campi.insert(riga.left(dp).trimmed().toLower(), riga.mid(dp + 1).trimmed());
        }
    }
    const qint64 n = testa ? 0 : r.campi.value("content-length").toLongLong();
    while (r.corpo.size() < n) {
        if (s.bytesAvailable() == 0 && !attendi())
            return r;
        r.corpo += s.read(n - r.corpo.size());
    }
    r.completa = true;
    return r;
}

inline bool connetti(QTcpSocket &s, quint16 porta, int ms = 5000)
{
    s.connectToHost(QHostAddress::LocalHost, porta);
    return s.waitForConnected(ms);
}

// A request on a connection of its own.
inline Risposta chiedi(quint16 porta, const QByteArray &richiesta, int ms = 5000)
{
    QTcpSocket s;
    if (!connetti(s, porta, ms))
        return {};
    s.write(richiesta);
    s.waitForBytesWritten(ms);
    return leggiRisposta(s, ms, richiesta.startsWith("HEAD "));
}

// Whether the server closes the connection within ms (what it sends meanwhile is dropped).
inline bool chiusaEntro(QTcpSocket &s, int ms)
{
    QElapsedTimer t;
    t.start();
    while (s.state() == QAbstractSocket::ConnectedState && t.elapsed() < ms) {
        s.waitForReadyRead(int(std::max<qint64>(1, ms - t.elapsed())));
        s.readAll();
    }
    return s.state() != QAbstractSocket::ConnectedState;
}

// The server of the library, listening on 127.0.0.1 (a free port) on its own thread, so that
// the test can wait on its sockets meanwhile.
class ServerInFilo
{
public:
    ServerInFilo(const ArchiviServer &archivi, const QString &pubblica,
                 const std::function<void(ServerAggiornamenti &)> &prepara = {})
    {
        m_filo.start();
        m_contesto = new QObject;
        m_contesto->moveToThread(&m_filo);
        inFilo([&] {
            m_server = new ServerAggiornamenti(archivi, pubblica);
            if (prepara)
                prepara(*m_server);
            m_server->listen(QHostAddress::LocalHost, 0);
            m_porta = m_server->serverPort();
        });
    }
    ~ServerInFilo()
    {
        inFilo([this] {
            delete m_server;
            m_contesto->deleteLater();
        });
        m_filo.quit();
        m_filo.wait();
    }
    ServerInFilo(const ServerInFilo &) = delete;
    ServerInFilo &operator=(const ServerInFilo &) = delete;

    [[nodiscard]] quint16 porta() const { return m_porta; }
    [[nodiscard]] int connessioni()
    {
        int n = 0;
        inFilo([&] { n = m_server->connessioni(); });
        return n;
    }
    // Waits up to ms for the server to keep at most (at least) n connections.
    bool connessioniAlPiu(int n, int ms)
    {
        return attendi([n](int c) { return c <= n; }, ms);
    }
    bool connessioniAlmeno(int n, int ms)
    {
        return attendi([n](int c) { return c >= n; }, ms);
    }

private:
    bool attendi(const std::function<bool(int)> &vero, int ms)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            if (vero(connessioni()))
                return true;
            if (t.elapsed() >= ms)
                return false;
            QThread::msleep(20);
        }
    }
    void inFilo(const std::function<void()> &f) { QMetaObject::invokeMethod(m_contesto, f, Qt::BlockingQueuedConnection); }

    QThread m_filo;
    QObject *m_contesto = nullptr;
    ServerAggiornamenti *m_server = nullptr;
    quint16 m_porta = 0;
};

// The server's executable; limiteFile > 0 sets its limit of open files.
class ProcessoServer
{
public:
    // True when it printed its banner; false when it ended first (its output in uscita()).
    bool avvia(const QStringList &argomenti, int limiteFile = 0)
    {
        if (limiteFile > 0) {
            m_p.setChildProcessModifier([limiteFile] {
                const rlimit r{rlim_t(limiteFile), rlim_t(limiteFile)};
                setrlimit(RLIMIT_NOFILE, &r);
            });
        }
        m_p.setProcessChannelMode(QProcess::MergedChannels);
        m_p.start(QStringLiteral(CERULVANE_UPDATESERVER), argomenti);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            m_p.waitForReadyRead(100);
            m_uscita += m_p.readAll();
            const qsizetype i = m_uscita.indexOf("In ascolto su ");
            const qsizetype fine = m_uscita.indexOf('\n', i);
            if (i >= 0 && fine > i) {
                m_base = QString::fromLatin1(m_uscita.mid(i + 14, fine - i - 14)).trimmed();
                return true;
            }
            if (m_p.state() == QProcess::NotRunning) {
                m_uscita += m_p.readAll();
                return false;
            }
        }
        return false;
    }
    ~ProcessoServer()
    {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished(5000);
        }
    }
    // "http://127.0.0.1:4242/" as the banner gives it.
    [[nodiscard]] const QString &base() const { return m_base; }
    [[nodiscard]] quint16 porta() const { return quint16(QUrl(m_base).port()); }
    [[nodiscard]] QString uscita() const { return QString::fromLocal8Bit(m_uscita); }
    [[nodiscard]] int codiceUscita() const { return m_p.exitCode(); }
    [[nodiscard]] bool finito() const { return m_p.state() == QProcess::NotRunning; }
    // Its resident memory in KiB (VmRSS); -1 when it cannot be read.
    [[nodiscard]] qint64 memoriaKiB() const
    {
        QFile f(QStringLiteral("/proc/%1/status").arg(m_p.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &riga : f.readAll().split('\n')) {
            if (riga.startsWith("VmRSS:"))
                return riga.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

private:
    QProcess m_p;
    QByteArray m_uscita;
    QString m_base;
};

} // namespace clienteprova
