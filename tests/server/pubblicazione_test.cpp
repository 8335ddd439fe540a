// What the update server publishes from its folders: only the folder's own regular files
// (a link leading out of it, to a folder, to a pipe or to "pubblica.ini", and a hard link
// to a file outside it, are not served), a
// byte range from its start up to its last byte (one at the end or past it is refused with
// 416), and release notes and news only as files it serves itself, named at its own address.
// The executable is driven as the program's users start it.
#include "clienteprova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace pubblicazione_test {

using namespace clienteprova;

class ServerPubblicazione : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_estrazioni.isValid() && m_radice.isValid());
        ASSERT_TRUE(QDir(m_radice.path()).mkpath(QStringLiteral("pubblica/sotto")));
        m_cartella = m_radice.filePath(QStringLiteral("pubblica"));
    }
    void scrivi(const QString &percorso, const QByteArray &dati)
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    QString qui(const QString &nome) const { return QDir(m_cartella).filePath(nome); }
    void avvia()
    {
        ASSERT_TRUE(m_server.avvia({QStringLiteral("--draws"), m_estrazioni.path(), QStringLiteral("--port"),
                                    QStringLiteral("0"), QStringLiteral("--publish"), m_cartella}))
            << m_server.uscita().toStdString();
    }

    QTemporaryDir m_estrazioni, m_radice;
    QString m_cartella;
    ProcessoServer m_server;
};

TEST_F(ServerPubblicazione, SoloIFileRegolariDellaCartella)
{
    scrivi(m_radice.filePath(QStringLiteral("segreto.txt")), "fuori dalla cartella");
    scrivi(qui(QStringLiteral("note.rtf")), "{\\rtf1 note}");
    scrivi(qui(QStringLiteral("sotto/interno.txt")), "in una sottocartella");
    scrivi(qui(QStringLiteral("pubblica.ini")), "[Programma]\nversione=9.9.9\n");
    ASSERT_TRUE(QFile::link(m_radice.filePath(QStringLiteral("segreto.txt")), qui(QStringLiteral("fuori.txt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/hostname"), qui(QStringLiteral("sistema.txt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../segreto.txt"), qui(QStringLiteral("relativo.txt"))));
    ASSERT_TRUE(QFile::link(qui(QStringLiteral("note.rtf")), qui(QStringLiteral("copia.rtf"))));
    ASSERT_TRUE(QFile::link(qui(QStringLiteral("sotto/interno.txt")), qui(QStringLiteral("interno.txt"))));
    ASSERT_TRUE(QFile::link(qui(QStringLiteral("pubblica.ini")), qui(QStringLiteral("impostazioni.txt"))));
    ASSERT_TRUE(QFile::link(qui(QStringLiteral("manca.txt")), qui(QStringLiteral("rotto.txt"))));
    ASSERT_TRUE(QFile::link(m_radice.path(), qui(QStringLiteral("radice"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(qui(QStringLiteral("tubo"))).constData(), 0600), 0);
    // A second name inside the folder for a file outside it.
    ASSERT_EQ(
        ::link(QFile::encodeName(m_radice.filePath(QStringLiteral("segreto.txt"))).constData(),
               QFile::encodeName(qui(QStringLiteral("legato.txt"))).constData()),
        0);
    avvia();
    struct Caso
    {
        const char *nome;
        int stato;
        QByteArray corpo;
    } casi[] = {
        {"note.rtf", 200, "{\\rtf1 note}"},
        {"copia.rtf", 200, "{\\rtf1 note}"},            // a link to a file of the folder
        {"interno.txt", 200, "in una sottocartella"},  // and to one further inside
        {"fuori.txt", 404, {}},
        {"sistema.txt", 404, {}},
        {"relativo.txt", 404, {}},
        {"impostazioni.txt", 404, {}},
        {"pubblica.ini", 404, {}},
        {"rotto.txt", 404, {}},
        {"radice", 404, {}},
        {"sotto", 404, {}},
        {"tubo", 404, {}},
        {"legato.txt", 404, {}},
        {"radice/segreto.txt", 404, {}},
        {"..%2Fsegreto.txt", 404, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Risposta r = chiedi(m_server.porta(), get(QByteArray("/pubblica/") + c.nome), 5000);
        ASSERT_TRUE(r.completa);
        EXPECT_EQ(r.stato, c.stato);
        if (c.stato == 200)
            EXPECT_EQ(r.corpo, c.corpo);
        else
            EXPECT_FALSE(r.corpo.contains("fuori dalla cartella") || r.corpo.contains("versione"));
    }
}

TEST_F(ServerPubblicazione, UnIntervalloDallaFineInPoiVieneRifiutatoCon416)
{
    scrivi(qui(QStringLiteral("cerulvaneupdate_9.bin")), "0123456789");
    avvia();
    struct Caso
    {
        QByteArray range;
        int stato;
        QByteArray corpo, contentRange;
    } casi[] = {
        {"", 200, "0123456789", ""},
        {"bytes=0-", 200, "0123456789", ""},
        {"bytes=4-", 206, "456789", "bytes 4-9/10"},
        {"bytes=9-", 206, "9", "bytes 9-9/10"},
        {"bytes=10-", 416, "", "bytes */10"},
        {"bytes=11-", 416, "", "bytes */10"},
        {"bytes=99999999999-", 416, "", "bytes */10"},
    };
    for (const char *metodo : {"GET", "HEAD"}) {
        for (const Caso &c : casi) {
            SCOPED_TRACE(std::string(metodo) + " " + c.range.toStdString());
            const QByteArray campo = c.range.isEmpty() ? QByteArray() : "Range: " + c.range + "\r\n";
            const Risposta r = chiedi(m_server.porta(), get("/pubblica/cerulvaneupdate_9.bin", campo, metodo), 5000);
            ASSERT_TRUE(r.completa);
            EXPECT_EQ(r.stato, c.stato);
            EXPECT_EQ(r.campi.value("content-range"), c.contentRange);
            EXPECT_EQ(r.campi.value("content-length").toInt(), c.corpo.size());
            EXPECT_EQ(r.corpo, QByteArray(metodo) == "GET" ? c.corpo : QByteArray());
        }
    }
}

TEST_F(ServerPubblicazione, NoteENotizieSoloComeFileDelServerAlSuoIndirizzo)
{
    const QByteArray controllo = "/cerulvaneupdate.php?major=1&minor=0&revision=0";
    struct Caso
    {
        const char *note, *notizie;
        QByteArray host;                        // the request's Host field (%p: the server's port)
        const char *notaAttesa, *notizieAttese; // the files named; "" none
    } casi[] = {
        {"note.rtf", "notizie.html", "127.0.0.1:%p", "note.rtf", "notizie.html"},
        {"http://altro.example/note.rtf", "http://altro.example/notizie.html", "127.0.0.1:%p", "", ""},
        {"//altro.example/note.rtf", "../notizie.html", "127.0.0.1:%p", "", ""},
        {"manca.rtf", "fuori.html", "127.0.0.1:%p", "", ""},
        {"note.rtf", "notizie.html", "altro.example/x#y#z", "note.rtf", "notizie.html"},
        {"note.rtf", "notizie.html", "altro.example@127.0.0.1", "note.rtf", "notizie.html"},
        {"note.rtf", "notizie.html", "", "note.rtf", "notizie.html"},
    };
    scrivi(qui(QStringLiteral("note.rtf")), "{\\rtf1 note}");
    scrivi(qui(QStringLiteral("notizie.html")), "<html>notizie</html>");
    scrivi(qui(QStringLiteral("cerulvaneupdate_9.bin")), "pacchetto");
    scrivi(m_radice.filePath(QStringLiteral("fuori.html")), "<html>fuori</html>");
    ASSERT_TRUE(QFile::link(m_radice.filePath(QStringLiteral("fuori.html")), qui(QStringLiteral("fuori.html"))));
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.note) + " " + c.notizie + " Host: " + c.host.toStdString());
        scrivi(qui(QStringLiteral("pubblica.ini")), QByteArray("[Programma]\nversione=9.9.9\nfile=cerulvaneupdate_9.bin\nnote=")
                                                       + c.note + "\nnotizie=" + c.notizie + '\n');
        ProcessoServer server;
        ASSERT_TRUE(server.avvia({QStringLiteral("--draws"), m_estrazioni.path(), QStringLiteral("--port"),
                                  QStringLiteral("0"), QStringLiteral("--publish"), m_cartella}))
            << server.uscita().toStdString();
        const QByteArray host = QByteArray(c.host).replace("%p", QByteArray::number(server.porta()));
        const QByteArray richiesta = "GET " + controllo + " HTTP/1.1\r\n"
            + (host.isEmpty() ? QByteArray() : "Host: " + host + "\r\n") + "\r\n";
        const Risposta r = chiedi(server.porta(), richiesta, 5000);
        ASSERT_TRUE(r.completa);
        const QList<QByteArray> campi = r.corpo.split('#');
        ASSERT_EQ(campi.size(), 5) << r.corpo.toStdString();
        EXPECT_EQ(campi[0], "9.9.9");
        for (const auto &[indirizzo, atteso] : {std::pair{campi[3], c.notaAttesa}, std::pair{campi[4], c.notizieAttese}}) {
            if (*atteso == '\0') {
                EXPECT_TRUE(indirizzo.isEmpty()) << indirizzo.toStdString();
                continue;
            }
            const QUrl url(QString::fromLatin1(indirizzo));
            EXPECT_EQ(url.host(), QStringLiteral("127.0.0.1")) << indirizzo.toStdString();
            EXPECT_EQ(url.port(), server.porta());
            EXPECT_EQ(url.path(), QStringLiteral("/pubblica/") + QLatin1String(atteso));
            // And the address names a file the server gives.
            EXPECT_EQ(chiedi(server.porta(), get(url.path().toLatin1()), 5000).stato, 200);
        }
    }
}

} // namespace pubblicazione_test
