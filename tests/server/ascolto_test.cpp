// Where the update server listens: "--host" as an address or a name that resolves (the
// banner shows the address really bound, never every interface in place of a name), an
// empty or unknown host and a port out of range refused with a message.
#include "clienteprova.h"

#include <ascolto.h>

#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ascolto_test {

using namespace clienteprova;

TEST(ServerAscolto, PortaDa0A65535)
{
    struct Caso
    {
        const char *testo;
        std::optional<quint16> attesa;
    } casi[] = {
        {"0", 0}, {"8080", 8080}, {" 8080 ", 8080}, {"65535", 65535}, {"65536", std::nullopt},
        {"70000", std::nullopt}, {"4294967297", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt}, {"80x", std::nullopt}, {"0x50", std::nullopt},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(Ascolto::porta(QString::fromLatin1(c.testo)), c.attesa) << c.testo;
}

TEST(ServerAscolto, HostRisoltoOppureRifiutato)
{
    struct Caso
    {
        const char *host;
        bool ascolta;
    } casi[] = {
        {"127.0.0.1", true}, {"localhost", true}, {"", false}, {"   ", false},
        {"nome-che-non-esiste.invalid", false}, {"127.0.0.1.2", false}, {"999.1.1.1", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.host);
        QTcpServer server;
        QString errore;
        EXPECT_EQ(Ascolto::ascolta(server, QString::fromLatin1(c.host), QStringLiteral("0"), &errore), c.ascolta);
        if (!c.ascolta) {
            EXPECT_FALSE(server.isListening());
            EXPECT_FALSE(errore.isEmpty());
            continue;
        }
        EXPECT_TRUE(server.serverAddress().isLoopback()) << server.serverAddress().toString().toStdString();
        EXPECT_EQ(Ascolto::indirizzo(server),
                  QStringLiteral("http://%1:%2/").arg(server.serverAddress().toString()).arg(server.serverPort()));
    }
    QTcpServer v6;
    QString errore;
    if (Ascolto::ascolta(v6, QStringLiteral("::1"), QStringLiteral("0"), &errore)) {
        EXPECT_EQ(Ascolto::indirizzo(v6), QStringLiteral("http://[::1]:%1/").arg(v6.serverPort()));
    }
}

TEST(ServerAscolto, LEseguibileMostraLIndirizzoVeroORifiuta)
{
    QTemporaryDir estrazioni;
    ASSERT_TRUE(estrazioni.isValid());
    const QStringList base{QStringLiteral("--draws"), estrazioni.path()};
    {
        ProcessoServer server;
        ASSERT_TRUE(server.avvia(base + QStringList{QStringLiteral("--host"), QStringLiteral("localhost"),
                                                    QStringLiteral("--port"), QStringLiteral("0")}))
            << server.uscita().toStdString();
        const QHostAddress a(QUrl(server.base()).host());
        EXPECT_TRUE(a.isLoopback()) << server.base().toStdString();
        EXPECT_EQ(chiedi(server.porta(), get("/cerulvane_aggversarc.php")).corpo, "0,0,0,0,0,0,0");
    }
    struct Caso
    {
        QStringList argomenti;
        const char *messaggio;
    } casi[] = {
        {{QStringLiteral("--host"), QString(), QStringLiteral("--port"), QStringLiteral("0")}, "--host"},
        {{QStringLiteral("--host"), QStringLiteral("nome-che-non-esiste.invalid"), QStringLiteral("--port"),
          QStringLiteral("0")},
         "nome-che-non-esiste.invalid"},
        {{QStringLiteral("--port"), QStringLiteral("70000")}, "70000"},
        {{QStringLiteral("--port"), QStringLiteral("-1")}, "-1"},
        {{QStringLiteral("--port"), QStringLiteral("porta")}, "porta"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.argomenti.join(QLatin1Char(' ')).toStdString());
        ProcessoServer server;
        EXPECT_FALSE(server.avvia(base + c.argomenti)) << server.base().toStdString();
        EXPECT_TRUE(server.finito());
        EXPECT_EQ(server.codiceUscita(), 1);
        EXPECT_TRUE(server.uscita().contains(QLatin1String(c.messaggio))) << server.uscita().toStdString();
    }
}

} // namespace ascolto_test
