// The update server's connections: a client that asks for the close or speaks HTTP/1.0 gets
// it; idle clients, clients that send their request a byte now and then and clients that
// do not take their reply are dropped after the time-out; a full server closes only
// connections idle after a reply and tells the others' newcomers "503" with Retry-After; a
// crowd of idle clients neither exhausts the files the server may open nor leaves a new client
// without an answer; of 1,000 clients at once each is answered or refused with "503"; a large
// published file
// is read from disk as it is sent, never held whole for a client that does not read it; a
// long draws reply does not keep the others waiting; a request that cannot be read is
// answered and closed.
#include "clienteprova.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace connessioni_test {

using namespace clienteprova;

constexpr char kRevisioni[] = "/cerulvane_aggversarc.php?versione=1.0.0";
constexpr char kEstrazioni[] = "/cerulvane_aggdb.php?fromdate=01-01-2000&gioco=svt&versione=1.0.0";

class ServerConnessioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_estrazioni.isValid() && m_pubblica.isValid());
        QFile svt(m_estrazioni.filePath(QStringLiteral("sivincetutto.txt")));
        ASSERT_TRUE(svt.open(QIODevice::WriteOnly));
        svt.write("2024/01/03\t1\t7\t19\t32\t41\t71\n2024/01/10\t8\t11\t26\t32\t44\t77\n");
        svt.close();
        QString errore;
        ASSERT_TRUE(m_archivi.carica(m_estrazioni.path(), QString(), &errore)) << errore.toStdString();
    }
    // A published file of n bytes (sparse: nothing written to disk).
    void pubblica(const QString &nome, qint64 n)
    {
        QFile f(m_pubblica.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(n));
    }

    QTemporaryDir m_estrazioni, m_pubblica;
    ArchiviServer m_archivi;
};

TEST_F(ServerConnessioni, ChiudeQuandoIlClienteLoChiedeEAltrimentiResta)
{
    ServerInFilo server(m_archivi, m_pubblica.path());
    struct Caso
    {
        QByteArray richiesta;
        bool resta;
    } casi[] = {
        {get(kRevisioni), true},
        {get(kRevisioni, "Connection: keep-alive\r\n"), true},
        {get(kRevisioni, "Connection: close\r\n"), false},
        {get(kRevisioni, "Connection: Keep-Alive, Close\r\n"), false},
        {"GET /cerulvane_aggversarc.php HTTP/1.0\r\n\r\n", false},
        {"GET /cerulvane_aggversarc.php HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.richiesta.toStdString());
        QTcpSocket s;
        ASSERT_TRUE(connetti(s, server.porta()));
        s.write(c.richiesta);
        const Risposta r = leggiRisposta(s, 5000);
        ASSERT_TRUE(r.completa);
        EXPECT_EQ(r.corpo, "0,0,1,0,0,0,0");
        EXPECT_EQ(r.campi.value("connection"), c.resta ? "keep-alive" : "close");
        if (!c.resta) {
            EXPECT_TRUE(chiusaEntro(s, 5000));
            continue;
        }
        // Kept open: a second request on the same connection is answered too.
        s.write(get(kRevisioni));
        EXPECT_EQ(leggiRisposta(s, 5000).corpo, "0,0,1,0,0,0,0");
    }
}

TEST_F(ServerConnessioni, RichiesteInFilaRispostePerOrdine)
{
    ServerInFilo server(m_archivi, m_pubblica.path());
    QTcpSocket s;
    ASSERT_TRUE(connetti(s, server.porta()));
    s.write(get(kEstrazioni) + get("/nessuno") + get(kRevisioni, "Connection: close\r\n"));
    EXPECT_TRUE(leggiRisposta(s, 5000).corpo.startsWith("0."));
    EXPECT_EQ(leggiRisposta(s, 5000).stato, 404);
    EXPECT_EQ(leggiRisposta(s, 5000).corpo, "0,0,1,0,0,0,0");
    EXPECT_TRUE(chiusaEntro(s, 5000));
}

TEST_F(ServerConnessioni, RichiestaIlleggibileRispostaEChiusa)
{
    ServerInFilo server(m_archivi, m_pubblica.path());
    struct Caso
    {
        QByteArray richiesta;
        int stato;
    } casi[] = {
        {"questa non e' una richiesta\r\n\r\n", 400},
        {"GET /cerulvane_aggversarc.php HTTP/2.0\r\n\r\n", 400},
        {"GET cerulvane_aggversarc.php HTTP/1.1\r\n\r\n", 400},
        {"GET /cerulvane_aggversarc.php HTTP/1.1\r\nsenza due punti\r\n\r\n", 400},
        // A body the server does not read would be taken for the next request.
        {"GET /cerulvane_aggversarc.php HTTP/1.1\r\nContent-Length: 5\r\n\r\nGET /", 400},
        {"GET /cerulvane_aggversarc.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"GET /cerulvane_aggversarc.php HTTP/1.1\r\nX: " + QByteArray(20000, 'a') + "\r\n\r\n", 431},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.richiesta.left(60).toStdString());
        QTcpSocket s;
        ASSERT_TRUE(connetti(s, server.porta()));
        s.write(c.richiesta);
        const Risposta r = leggiRisposta(s, 5000);
        EXPECT_EQ(r.stato, c.stato);
        EXPECT_EQ(r.campi.value("connection"), "close");
        EXPECT_TRUE(chiusaEntro(s, 5000));
    }
}

TEST_F(ServerConnessioni, InattesiELentiChiusiDopoIlTempoMassimo)
{
    ServerInFilo server(m_archivi, m_pubblica.path(), [](ServerAggiornamenti &s) { s.impostaTempoMassimo(300); });
    // Silent from the start.
    QTcpSocket muto;
    ASSERT_TRUE(connetti(muto, server.porta()));
    // Silent after a reply on a kept connection.
    QTcpSocket dopo;
    ASSERT_TRUE(connetti(dopo, server.porta()));
    dopo.write(get(kRevisioni));
    ASSERT_TRUE(leggiRisposta(dopo, 5000).completa);
    EXPECT_TRUE(chiusaEntro(muto, 5000));
    EXPECT_TRUE(chiusaEntro(dopo, 5000));

    // A byte every 50 ms: each byte comes well within the time-out, the head never does.
    QTcpSocket goccia;
    ASSERT_TRUE(connetti(goccia, server.porta()));
    const QByteArray richiesta = get(kRevisioni);
    bool chiusa = false;
    for (qsizetype i = 0; i < richiesta.size() - 1 && !chiusa; ++i) {
        goccia.write(richiesta.mid(i, 1));
        goccia.waitForBytesWritten(1000);
        chiusa = chiusaEntro(goccia, 50);
    }
    EXPECT_TRUE(chiusa || chiusaEntro(goccia, 5000));
}

TEST_F(ServerConnessioni, ChiUnaRispostaNonLaPrendeVieneChiuso)
{
    pubblica(QStringLiteral("grande.bin"), 256LL << 20);
    ServerInFilo server(m_archivi, m_pubblica.path(), [](ServerAggiornamenti &s) { s.impostaTempoMassimo(300); });
    QTcpSocket fermo;
    ASSERT_TRUE(connetti(fermo, server.porta()));
    fermo.write(get("/pubblica/grande.bin"));
    ASSERT_TRUE(fermo.waitForBytesWritten(5000));
    ASSERT_TRUE(server.connessioniAlmeno(1, 5000));
    // The client reads nothing: once the system's buffers are full the reply stalls.
    EXPECT_TRUE(server.connessioniAlPiu(0, 10000));
    // One that reads is served whole, however long it takes.
    pubblica(QStringLiteral("medio.bin"), 8LL << 20);
    const Risposta r = chiedi(server.porta(), get("/pubblica/medio.bin"), 20000);
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(r.corpo.size(), 8LL << 20);
}

// Full, the server makes room for a new client only by closing the connection idle longest
// after a reply; connections whose request has not come, or is being answered, stay, and the
// new client is told "503" with Retry-After.
TEST_F(ServerConnessioni, PienoFaPostoSoloChiudendoUnInattesoDopoUnaRispostaOppureRisponde503)
{
    QSemaphore entrato, via;
    ServerInFilo server(m_archivi, m_pubblica.path(), [&](ServerAggiornamenti &s) {
        s.impostaMassimoConnessioni(3);
        s.impostaPrimaDelCalcolo([&] {
            entrato.release();
            via.tryAcquire(1, 10000);
        });
    });
    auto rifiutato = [&] {
        const Risposta r = chiedi(server.porta(), get(kRevisioni));
        return r.stato == 503 && r.campi.value("connection") == "close"
            && r.campi.value("retry-after").toInt() > 0;
    };
    // Three connections that have not asked yet: none is closed for a newcomer.
    std::vector<std::unique_ptr<QTcpSocket>> muti;
    for (int i = 0; i < 3; ++i) {
        muti.push_back(std::make_unique<QTcpSocket>());
        ASSERT_TRUE(connetti(*muti.back(), server.porta()));
    }
    ASSERT_TRUE(server.connessioniAlmeno(3, 5000));
    EXPECT_TRUE(rifiutato());
    for (auto &m : muti) {
        EXPECT_EQ(m->state(), QAbstractSocket::ConnectedState);
        // Still served when they ask.
        m->write(get(kRevisioni));
        EXPECT_EQ(leggiRisposta(*m, 5000).corpo, "0,0,1,0,0,0,0");
    }
    // Now all three are idle after a reply: the one idle longest makes room.
    const Risposta r = chiedi(server.porta(), get(kRevisioni));
    EXPECT_EQ(r.corpo, "0,0,1,0,0,0,0");
    EXPECT_TRUE(chiusaEntro(*muti.front(), 5000));
    muti.clear();
    ASSERT_TRUE(server.connessioniAlPiu(0, 5000));

    // Every connection busy with a reply: the next one is told so and closed.
    std::vector<std::unique_ptr<QTcpSocket>> occupati;
    for (int i = 0; i < 3; ++i) {
        occupati.push_back(std::make_unique<QTcpSocket>());
        ASSERT_TRUE(connetti(*occupati.back(), server.porta()));
        occupati.back()->write(get(kEstrazioni));
        occupati.back()->waitForBytesWritten(5000);
        ASSERT_TRUE(entrato.tryAcquire(1, 5000));
    }
    EXPECT_TRUE(rifiutato());
    via.release(3);
    for (auto &s : occupati)
        EXPECT_TRUE(leggiRisposta(*s, 5000).corpo.startsWith("0."));
}

TEST_F(ServerConnessioni, UnaRispostaDiEstrazioniNonFaAttendereGliAltri)
{
    QSemaphore entrato, via;
    ServerInFilo server(m_archivi, m_pubblica.path(), [&](ServerAggiornamenti &s) {
        s.impostaPrimaDelCalcolo([&] {
            entrato.release();
            via.tryAcquire(1, 10000);
        });
    });
    QTcpSocket lungo;
    ASSERT_TRUE(connetti(lungo, server.porta()));
    lungo.write(get(kEstrazioni));
    ASSERT_TRUE(lungo.waitForBytesWritten(5000));
    ASSERT_TRUE(entrato.tryAcquire(1, 5000));
    // While that reply is being made, the others are answered.
    EXPECT_EQ(chiedi(server.porta(), get(kRevisioni), 3000).corpo, "0,0,1,0,0,0,0");
    EXPECT_EQ(chiedi(server.porta(), get("/pubblica/nessuno"), 3000).stato, 404);
    via.release();
    const Risposta r = leggiRisposta(lungo, 5000);
    EXPECT_TRUE(r.corpo.startsWith("0.1,03/01/2024,1,7,19,32,41,71")) << r.corpo.toStdString();
    EXPECT_TRUE(r.corpo.contains("2,10/01/2024,8,11,26,32,44,77")) << r.corpo.toStdString();

    // A client that leaves before its reply is made costs nothing more.
    lungo.abort();
    {
        QTcpSocket via1;
        ASSERT_TRUE(connetti(via1, server.porta()));
        via1.write(get(kEstrazioni));
        ASSERT_TRUE(via1.waitForBytesWritten(5000));
        ASSERT_TRUE(entrato.tryAcquire(1, 5000));
    }
    EXPECT_TRUE(server.connessioniAlPiu(0, 5000));
    via.release();
    EXPECT_EQ(chiedi(server.porta(), get(kRevisioni)).corpo, "0,0,1,0,0,0,0");
}

// The executable under a limit of 128 open files, 173 clients that connect and say nothing:
// a new client is still told at once to try again, and once they have gone it is served.
TEST_F(ServerConnessioni, MoltiClientiInattesiNonLoRendonoIrraggiungibile)
{
    ProcessoServer server;
    ASSERT_TRUE(server.avvia({QStringLiteral("--draws"), m_estrazioni.path(), QStringLiteral("--port"),
                              QStringLiteral("0")},
                             128))
        << server.uscita().toStdString();
    std::vector<std::unique_ptr<QTcpSocket>> inattesi;
    for (int i = 0; i < 173; ++i) {
        inattesi.push_back(std::make_unique<QTcpSocket>());
        inattesi.back()->connectToHost(QHostAddress::LocalHost, server.porta());
        inattesi.back()->waitForConnected(200);
    }
    const Risposta r = chiedi(server.porta(), get(kRevisioni), 5000);
    EXPECT_TRUE(r.corpo == "0,0,1,0,0,0,0" || (r.stato == 503 && r.campi.contains("retry-after")))
        << r.stato << " " << r.corpo.toStdString();
    inattesi.clear();
    QElapsedTimer t;
    t.start();
    Risposta dopo;
    while (dopo.corpo != "0,0,1,0,0,0,0" && t.elapsed() < 10000) {
        dopo = chiedi(server.porta(), get(kRevisioni), 5000);
        if (dopo.stato == 503)
            QThread::msleep(100);
    }
    EXPECT_EQ(dopo.corpo, "0,0,1,0,0,0,0");
    EXPECT_FALSE(server.finito()) << server.uscita().toStdString();
}

// A crowd of clients on raw non-blocking sockets, driven together with poll(): each gets one
// reply; every wait is bounded.
class Folla
{
public:
    enum class Esito { attesa, risposta, rifiuto, senzaRisposta };
    struct Cliente
    {
        int fd = -1;
        bool inviata = false;
        QByteArray letti;
        Esito esito = Esito::attesa;
        int stato = 0;
        QByteArray riprova; // Retry-After
        QByteArray corpo;
    };

    Folla(int n, quint16 porta) : m_clienti(std::size_t(n))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(porta);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (Cliente &c : m_clienti) {
            c.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (c.fd < 0
                || (::connect(c.fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
                    && errno != EINPROGRESS))
                c.esito = Esito::senzaRisposta;
        }
    }
    ~Folla()
    {
        for (Cliente &c : m_clienti) {
            if (c.fd >= 0)
                ::close(c.fd);
        }
    }
    Folla(const Folla &) = delete;
    Folla &operator=(const Folla &) = delete;

    // Until every client has its outcome or ms have passed. subito: each sends its request as
    // soon as it is connected; otherwise all send theirs once every one is connected. A client
    // answered keeps its connection, one refused closes it.
    void esegui(const QByteArray &richiesta, bool subito, int ms)
    {
        QElapsedTimer t;
        t.start();
        bool tuttiConnessi = subito;
        while (t.elapsed() < ms) {
            std::vector<pollfd> attesa;
            std::vector<Cliente *> chi;
            for (Cliente &c : m_clienti) {
                if (c.esito != Esito::attesa)
                    continue;
                const short eventi = c.inviata ? POLLIN : (tuttiConnessi ? POLLOUT : 0);
                attesa.push_back({c.fd, short(eventi | (c.inviata ? 0 : POLLIN)), 0});
                chi.push_back(&c);
            }
            if (attesa.empty())
                return;
            if (!tuttiConnessi) {
                tuttiConnessi = connessi();
                continue;
            }
            if (::poll(attesa.data(), attesa.size(), 100) < 0)
                return;
            for (std::size_t i = 0; i < attesa.size(); ++i) {
                if (attesa[i].revents & POLLOUT)
                    invia(*chi[i], richiesta);
                if (attesa[i].revents & (POLLIN | POLLHUP | POLLERR))
                    leggi(*chi[i]);
            }
        }
    }
    [[nodiscard]] int quanti(Esito e) const
    {
        return int(std::count_if(m_clienti.begin(), m_clienti.end(),
                                 [e](const Cliente &c) { return c.esito == e; }));
    }
    [[nodiscard]] const std::vector<Cliente> &clienti() const { return m_clienti; }

private:
    // Every connection made (or failed) as the client's system sees it.
    bool connessi()
    {
        std::vector<pollfd> p;
        for (const Cliente &c : m_clienti) {
            if (c.esito == Esito::attesa)
                p.push_back({c.fd, POLLOUT, 0});
        }
        return ::poll(p.data(), p.size(), 100) >= 0
            && std::all_of(p.begin(), p.end(), [](const pollfd &x) { return x.revents != 0; });
    }
    static void invia(Cliente &c, const QByteArray &richiesta)
    {
        if (c.inviata)
            return;
        c.inviata = true;
        if (::send(c.fd, richiesta.constData(), std::size_t(richiesta.size()), MSG_NOSIGNAL)
            != richiesta.size())
            leggi(c); // refused meanwhile: its reply may be there already
    }
    static void leggi(Cliente &c)
    {
        char buf[4096];
        const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n > 0)
            c.letti.append(buf, qsizetype(n));
        if (interpreta(c))
            return;
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            c.esito = Esito::senzaRisposta;
            ::close(std::exchange(c.fd, -1));
        }
    }
    // Whether a whole reply is in: its outcome then set.
    static bool interpreta(Cliente &c)
    {
        const qsizetype fine = c.letti.indexOf("\r\n\r\n");
        if (fine < 0)
            return false;
        qint64 lunghezza = -1;
        const QList<QByteArray> righe = c.letti.left(fine).split('\n');
        for (const QByteArray &r : righe.mid(1)) {
            const QByteArray nome = r.left(r.indexOf(':')).trimmed().toLower();
            const QByteArray valore = r.mid(r.indexOf(':') + 1).trimmed();
            if (nome == "content-length")
                lunghezza = valore.toLongLong();
            else if (nome == "retry-after")
                c.riprova = valore;
        }
        if (lunghezza < 0 || c.letti.size() < fine + 4 + lunghezza)
            return false;
        c.stato = righe.value(0).split(' ').value(1).toInt();
        c.corpo = c.letti.mid(fine + 4, lunghezza);
        c.esito = c.stato == 503 ? Esito::rifiuto : Esito::risposta;
        if (c.esito == Esito::rifiuto)
            ::close(std::exchange(c.fd, -1));
        return true;
    }

    std::vector<Cliente> m_clienti;
};

// 1,000 clients at once against the executable (256 connections): every one is answered, or
// refused with "503" and Retry-After; none is closed without a reply. Asking as soon as each
// is connected, and asking only once all are (the connections first accepted then have
// nothing to answer yet, and are not closed to make room).
TEST_F(ServerConnessioni, MilleClientiInsiemeTuttiRispostiORifiutatiCon503)
{
    constexpr int kClienti = 1000;
    // The test's own descriptors: one per client.
    rlimit r{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &r), 0);
    if (r.rlim_cur < 2 * kClienti) {
        r.rlim_cur = std::min<rlim_t>(r.rlim_max, 4 * kClienti);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &r), 0);
    }
    ASSERT_GE(r.rlim_cur, rlim_t(kClienti + 100))
        << "the limit of open files cannot be raised for the test";
    ProcessoServer server;
    ASSERT_TRUE(server.avvia({QStringLiteral("--draws"), m_estrazioni.path(),
                              QStringLiteral("--port"), QStringLiteral("0")}))
        << server.uscita().toStdString();
    for (const bool subito : {true, false}) {
        SCOPED_TRACE(subito ? "subito" : "dopo la connessione di tutti");
        Folla folla(kClienti, server.porta());
        folla.esegui(get(kRevisioni), subito, 60000);
        const int risposti = folla.quanti(Folla::Esito::risposta);
        const int rifiutati = folla.quanti(Folla::Esito::rifiuto);
        EXPECT_EQ(risposti + rifiutati, kClienti)
            << risposti << " answered, " << rifiutati << " refused, "
            << folla.quanti(Folla::Esito::senzaRisposta) << " closed without a reply, "
            << folla.quanti(Folla::Esito::attesa) << " still waiting";
        EXPECT_GE(risposti, 1);
        for (const Folla::Cliente &c : folla.clienti()) {
            if (c.esito == Folla::Esito::risposta) {
                EXPECT_EQ(c.stato, 200);
                EXPECT_EQ(c.corpo, "0,0,1,0,0,0,0");
            } else if (c.esito == Folla::Esito::rifiuto) {
                EXPECT_GT(c.riprova.toInt(), 0) << c.riprova.toStdString();
            }
        }
        EXPECT_FALSE(server.finito()) << server.uscita().toStdString();
    }
}

// Eight clients ask for a 64 MB file and read nothing: the server holds no copy of it.
TEST_F(ServerConnessioni, UnFileGrandeNonVieneTenutoInMemoriaPerChiNonLegge)
{
    pubblica(QStringLiteral("cerulvaneupdate_9.bin"), 64LL << 20);
    ProcessoServer server;
    ASSERT_TRUE(server.avvia({QStringLiteral("--draws"), m_estrazioni.path(), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--publish"), m_pubblica.path()}))
        << server.uscita().toStdString();
    const qint64 prima = server.memoriaKiB();
    ASSERT_GT(prima, 0);
    std::vector<std::unique_ptr<QTcpSocket>> fermi;
    for (int i = 0; i < 8; ++i) {
        fermi.push_back(std::make_unique<QTcpSocket>());
        ASSERT_TRUE(connetti(*fermi.back(), server.porta()));
        fermi.back()->write(get("/pubblica/cerulvaneupdate_9.bin"));
        fermi.back()->waitForBytesWritten(5000);
    }
    // Answered after the eight, on the one thread that read their requests.
    EXPECT_EQ(chiedi(server.porta(), get(kRevisioni), 20000).corpo, "0,0,1,0,0,0,0");
    const qint64 dopo = server.memoriaKiB();
    EXPECT_LT(dopo - prima, 48 * 1024) << "from " << prima << " KiB to " << dopo << " KiB";
}

} // namespace connessioni_test
