// The downloader: blocks of 2,048 bytes with their events, HEAD, cancel, resume by a byte
// range, the file left alone when the server does not send the file, a transfer broken
// off short of its length never complete, and one dripped a byte at a time ended by its rate
// floor or its deadline, or cancelled while no block arrives.
#include "serverprova.h"
#include "support/discopieno.h"

#include <online/internetfile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace internetfile_test {

using namespace serverprova;

struct Eventi
{
    explicit Eventi(InternetFile &f)
    {
        QObject::connect(&f, &InternetFile::DownloadProgress, &f, [this](qint64 n) { progressi.push_back(n); });
        QObject::connect(&f, &InternetFile::DownloadComplete, &f, [this] { ++completi; });
        QObject::connect(&f, &InternetFile::DownloadError, &f, [this](const QString &e) { errori << e; });
        QObject::connect(&f, &InternetFile::DownloadCancelled, &f, [this](qint64 n) { annullati.push_back(n); });
    }
    std::vector<qint64> progressi, annullati;
    int completi = 0;
    QStringList errori;
};

QByteArray dati(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + 3) % 251);
    return b;
}

QByteArray letto(const QString &p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

class Scaricamento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int n : {0, 2048, 5000})
            finto.imposta(QStringLiteral("/f%1").arg(n), {200, dati(n), 0});
        f.ConnectType = 2;
        f.LocalFile = d.filePath(QStringLiteral("locale.bin"));
    }
    void url(const QString &percorso) { f.Url = finto.base() + percorso.mid(1); }
    ServerFinto finto;
    QTemporaryDir d;
    InternetFile f;
};

TEST_F(Scaricamento, BlocchiDi2048Byte)
{
    const struct
    {
        int n;
        std::vector<qint64> attesi;
    } casi[] = {{0, {0}}, {2048, {2048, 2048}}, {5000, {2048, 4096, 5000, 5000}}};
    for (const auto &c : casi) {
        Eventi e(f);
        url(QStringLiteral("/f%1").arg(c.n));
        f.RequestInformation();
        EXPECT_TRUE(f.FileExists());
        EXPECT_EQ(f.FileSize(), c.n);
        // A longer file already there is shortened.
        QFile vecchio(f.LocalFile);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write(QByteArray(9000, 'v'));
        vecchio.close();
        EXPECT_TRUE(f.StartDownload());
        EXPECT_EQ(e.progressi, c.attesi) << c.n;
        EXPECT_EQ(e.completi, 1) << c.n;
        EXPECT_TRUE(e.errori.isEmpty()) << c.n;
        EXPECT_EQ(letto(f.LocalFile), dati(c.n)) << c.n;
        QObject::disconnect(&f, nullptr, &f, nullptr);
    }
}

TEST_F(Scaricamento, AnnullaDalProgresso)
{
    Eventi e(f);
    QObject::connect(&f, &InternetFile::DownloadProgress, &f, [this] { f.CancelDownload(); });
    url(QStringLiteral("/f5000"));
    f.StartDownload();
    EXPECT_EQ(e.progressi, std::vector<qint64>{2048});
    EXPECT_EQ(e.annullati, std::vector<qint64>{2048});
    EXPECT_EQ(e.completi, 0);
    EXPECT_EQ(letto(f.LocalFile), dati(5000).left(2048));
}

TEST_F(Scaricamento, UnSecondoTrasferimentoERifiutato)
{
    Eventi e(f);
    bool secondo = true;
    QObject::connect(&f, &InternetFile::DownloadProgress, &f, [&] { secondo = f.StartDownload(); });
    url(QStringLiteral("/f5000"));
    EXPECT_TRUE(f.StartDownload());
    EXPECT_FALSE(secondo);
    EXPECT_EQ(e.completi, 1);
    EXPECT_EQ(letto(f.LocalFile), dati(5000));
}

TEST_F(Scaricamento, SoloLoStato200EUnFile)
{
    for (int stato : {404, 500, 301}) {
        finto.imposta(QStringLiteral("/errore"), {stato, "pagina di errore del server", 0});
        Eventi e(f);
        QFile vecchio(f.LocalFile);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly | QIODevice::Truncate));
        vecchio.write("contenuto precedente");
        vecchio.close();
        url(QStringLiteral("/errore"));
        f.RequestInformation();
        EXPECT_FALSE(f.FileExists()) << stato;
        f.StartDownload();
        EXPECT_EQ(e.errori, QStringList{QStringLiteral("Could not find Url")}) << stato;
        EXPECT_EQ(e.completi, 0);
        EXPECT_EQ(letto(f.LocalFile), QByteArray("contenuto precedente")) << stato;
        QObject::disconnect(&f, nullptr, &f, nullptr);
    }
    // Only http and https, and a known connection type.
    Eventi e(f);
    f.Url = QStringLiteral("file:///etc/passwd");
    f.StartDownload();
    f.ConnectType = 5;
    url(QStringLiteral("/f5000"));
    f.StartDownload();
    EXPECT_EQ(e.errori.size(), 2);
    EXPECT_EQ(e.completi, 0);
}

TEST_F(Scaricamento, DiscoPienoMaiCompleto)
{
    // The disk takes 3,000 bytes: the 5,000-byte file fails when its last bytes leave the
    // buffer, the 40,000-byte one while it is written.
    finto.imposta(QStringLiteral("/f40000"), {200, dati(40000), 0});
    for (int n : {5000, 40000}) {
        Eventi e(f);
        url(QStringLiteral("/f%1").arg(n));
        {
            LimiteDimensioneFile pieno(3000);
            f.StartDownload();
        }
        EXPECT_EQ(e.completi, 0) << n;
        ASSERT_EQ(e.errori.size(), 1) << n;
        EXPECT_TRUE(e.errori[0].contains(QDir::toNativeSeparators(f.LocalFile))) << e.errori[0].toStdString();
        EXPECT_TRUE(e.errori[0].startsWith(QStringLiteral("impossibile scrivere il file"))) << e.errori[0].toStdString();
        QObject::disconnect(&f, nullptr, &f, nullptr);
    }
    // A folder that does not exist: the file cannot be made.
    Eventi e(f);
    f.LocalFile = d.filePath(QStringLiteral("manca/locale.bin"));
    url(QStringLiteral("/f5000"));
    f.StartDownload();
    EXPECT_EQ(e.completi, 0);
    ASSERT_EQ(e.errori.size(), 1);
    EXPECT_TRUE(e.errori[0].startsWith(QStringLiteral("impossibile scrivere il file"))) << e.errori[0].toStdString();
}

TEST_F(Scaricamento, RipresaConIntervallo)
{
    QFile parte(f.LocalFile);
    ASSERT_TRUE(parte.open(QIODevice::WriteOnly));
    parte.write(dati(5000).left(1000));
    parte.close();
    Eventi e(f);
    url(QStringLiteral("/f5000"));
    EXPECT_TRUE(f.ResumeDownload());
    EXPECT_EQ(finto.range.back(), QByteArray("bytes=1000-"));
    EXPECT_EQ(e.completi, 1);
    EXPECT_EQ(e.progressi.front(), 3048);
    EXPECT_EQ(letto(f.LocalFile), dati(5000));
    // Without a local file the resume is a start.
    QFile::remove(f.LocalFile);
    EXPECT_TRUE(f.ResumeDownload());
    EXPECT_EQ(finto.range.back(), QByteArray());
    EXPECT_EQ(letto(f.LocalFile), dati(5000));
}

// A transfer broken off short of the length its reply gave never completes, whatever the
// file's size: the network layer alone reports some of them whole.
TEST_F(Scaricamento, InterrottoPrimaDellaSuaLunghezzaMaiCompleto)
{
    for (int i = 0; i < 60; ++i) {
        finto.imposta(QStringLiteral("/t"), {200, dati(100 + i * 97), 0, ServerFinto::Fine::lunghezzaInterrotta});
        Eventi e(f);
        url(QStringLiteral("/t"));
        f.StartDownload();
        EXPECT_EQ(e.completi, 0) << i;
        EXPECT_EQ(e.errori, QStringList{QStringLiteral("Could not read Url")}) << i;
        QObject::disconnect(&f, nullptr, &f, nullptr);
    }
}

// A server that drips the file one byte every 20 ms (12 s for 600 bytes) is dropped once a
// span of the rate's measure has gone by below the floor, or at the transfer's deadline; the
// silence of no byte at all never comes, so it alone would never end the transfer.
TEST_F(Scaricamento, UnByteAllaVoltaNonDuraPerSempre)
{
    finto.imposta(QStringLiteral("/goccia"), {200, dati(600), 0, ServerFinto::Fine::lunghezza, 20});
    const struct
    {
        const char *caso;
        int attesa;
        qint64 velocita;
        qint64 scadenza;
        const char *errore;
    } casi[] = {
        {"sotto la velocità minima", 300, 1000, 60000, "troppo lentamente"},
        {"oltre il tempo massimo", 300, 0, 600, "tempo massimo"},
    };
    for (const auto &c : casi) {
        Eventi e(f);
        f.Attesa = c.attesa;
        f.VelocitaMinima = c.velocita;
        f.Scadenza = c.scadenza;
        url(QStringLiteral("/goccia"));
        f.StartDownload();
        EXPECT_EQ(e.completi, 0) << c.caso;
        ASSERT_EQ(e.errori.size(), 1) << c.caso;
        EXPECT_TRUE(e.errori[0].contains(QLatin1String(c.errore))) << c.caso << ": " << e.errori[0].toStdString();
        QObject::disconnect(&f, nullptr, &f, nullptr);
    }
}

// The cancel is read while the server keeps the transfer waiting, not only after a block:
// asked at the first tick, it stops the transfer before the server's first byte, and also
// the size request before its reply.
TEST_F(Scaricamento, AnnullaMentreNessunBloccoArriva)
{
    finto.imposta(QStringLiteral("/lento"), {200, dati(5000), 3000});
    finto.imposta(QStringLiteral("/goccia"), {200, dati(5000), 0, ServerFinto::Fine::lunghezza, 20});
    for (const char *percorso : {"/lento", "/goccia"}) {
        Eventi e(f);
        int tick = 0;
        QObject::connect(&f, &InternetFile::DownloadTick, &f, [&] {
            ++tick;
            f.CancelDownload();
        });
        url(QLatin1String(percorso));
        f.StartDownload();
        EXPECT_EQ(tick, 1) << percorso;
        EXPECT_TRUE(e.progressi.empty()) << percorso;
        ASSERT_EQ(e.annullati.size(), 1u) << percorso;
        EXPECT_EQ(e.completi, 0) << percorso;
        EXPECT_TRUE(e.errori.isEmpty()) << percorso;
        QObject::disconnect(&f, nullptr, &f, nullptr);
    }
    // The size request of a server that waits 3 s.
    int tick = 0;
    QObject::connect(&f, &InternetFile::DownloadTick, &f, [&] {
        ++tick;
        f.CancelDownload();
    });
    url(QStringLiteral("/lento"));
    f.RequestInformation();
    EXPECT_EQ(tick, 1);
    EXPECT_TRUE(f.annullamentoRichiesto());
    EXPECT_FALSE(f.FileExists());
}

} // namespace internetfile_test
