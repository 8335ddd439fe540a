// The unzip object over zips written in the test: listing, selection, the events, the
// options that decide what is written, and entries that would land outside the folder.
#include "support/zipprova.h"

#include <online/cunzip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cunzip_test {

class Unzip : public ::testing::Test
{
protected:
    QString zip(const std::vector<ZipProva::Voce> &voci, const char *password = nullptr)
    {
        const QString p = m_dir.filePath(QStringLiteral("prova.zip"));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ZipProva::crea(voci, password));
        return p;
    }
    QString destinazione() const { return m_dir.filePath(QStringLiteral("out")); }
    QStringList scritti() const
    {
        QStringList l;
        const QDir d(destinazione());
        for (const QString &f : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            l << f;
        return l;
    }
    QByteArray leggi(const QString &nome) const
    {
        QFile f(QDir(destinazione()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    cUnzip pronto(const QString &percorso)
    {
        cUnzip u;
        u.setZipFile(percorso);
        u.UnzipFolder = destinazione();
        return u;
    }
    QTemporaryDir m_dir;
};

const std::vector<ZipProva::Voce> kTre = {
    {"uno.txt", "primo"}, {"a/b/c.txt", "in cartella"}, {"tre.txt", QByteArray(5000, 'x')}};

TEST_F(Unzip, ElencoCartelleNomiESelezione)
{
    cUnzip u = pronto(zip(kTre));
    EXPECT_TRUE(u.Directory());
    ASSERT_EQ(u.FileCount(), 3);
    EXPECT_EQ(u.FileName(1), QStringLiteral("uno.txt"));
    EXPECT_EQ(u.FileDirectory(1), QString());
    EXPECT_EQ(u.FileName(2), QStringLiteral("c.txt"));
    EXPECT_EQ(u.FileDirectory(2), QStringLiteral("a\\b"));
    EXPECT_EQ(u.FileSize(3), 5000);
    EXPECT_TRUE(u.FileSelected(3));
    EXPECT_FALSE(u.FileEncrypted(3));
    EXPECT_EQ(u.FilePackedSize(3), qint32(qint64(u.FileCompressionRatio(3)) * 5000 / 100));
    EXPECT_LT(u.FilePackedSize(3), 5000);

    u.Directory(); // appended, not replaced
    EXPECT_EQ(u.FileCount(), 6);
    u.setZipFile(u.ZipFile());
    EXPECT_EQ(u.FileCount(), 0);
}

TEST_F(Unzip, SelezioneDecideCosaSiEstrae)
{
    const struct
    {
        const char *caso;
        bool elenca;
        std::vector<int> deselezionate;
        QStringList attesi;
    } casi[] = {
        {"senza elenco", false, {}, {"c.txt", "tre.txt", "uno.txt"}},
        {"una deselezionata", true, {2}, {"tre.txt", "uno.txt"}},
        {"tutte deselezionate", true, {1, 2, 3}, {"c.txt", "tre.txt", "uno.txt"}},
    };
    const QString p = zip(kTre);
    for (const auto &c : casi) {
        QDir(destinazione()).removeRecursively();
        cUnzip u = pronto(p);
        if (c.elenca)
            u.Directory();
        for (int i : c.deselezionate)
            u.setFileSelected(i, false);
        EXPECT_TRUE(u.Unzip()) << c.caso;
        EXPECT_EQ(scritti(), c.attesi) << c.caso;
    }
    EXPECT_EQ(leggi(QStringLiteral("c.txt")), QByteArray("in cartella"));
}

TEST_F(Unzip, CartelleMantenuteConUseFolderNames)
{
    cUnzip u = pronto(zip(kTre));
    u.Directory();
    u.setFileSelected(1, false);
    u.UseFolderNames = true;
    EXPECT_TRUE(u.Unzip());
    EXPECT_EQ(leggi(QStringLiteral("a/b/c.txt")), QByteArray("in cartella"));
    EXPECT_FALSE(QFile::exists(QDir(destinazione()).filePath(QStringLiteral("uno.txt"))));
}

TEST_F(Unzip, ZipVuotoODanneggiato)
{
    cUnzip vuoto;
    int eventi = 0;
    vuoto.Progress = [&](int, const QString &) { ++eventi; };
    EXPECT_FALSE(vuoto.Unzip());
    EXPECT_EQ(eventi, 0);

    QByteArray danneggiato = ZipProva::crea(kTre);
    danneggiato.truncate(danneggiato.size() - 30);
    const QString p = m_dir.filePath(QStringLiteral("rotto.zip"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(danneggiato);
    f.close();
    cUnzip u = pronto(p);
    EXPECT_FALSE(u.Directory());
    EXPECT_FALSE(u.Unzip());
    EXPECT_TRUE(scritti().isEmpty());
}

// A name that climbs out of the folder or is absolute is never written, with or without
// folder names, and the run says it did not go well.
TEST_F(Unzip, PercorsiFuoriDallaCartellaSaltati)
{
    const QString p = zip({{"../fuori.txt", "x"}, {"/tmp/assoluto-cunzip.txt", "y"},
                           {"a/../../fuori2.txt", "z"}, {"buono.txt", "ok"}});
    for (bool cartelle : {false, true}) {
        QDir(m_dir.path()).mkpath(QStringLiteral("out"));
        cUnzip u = pronto(p);
        u.UseFolderNames = cartelle;
        EXPECT_FALSE(u.Unzip()) << cartelle;
        EXPECT_EQ(scritti(), QStringList{QStringLiteral("buono.txt")}) << cartelle;
        EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("fuori.txt"))));
        EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("fuori2.txt"))));
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/assoluto-cunzip.txt")));
    }
}

TEST_F(Unzip, SostituzioneDiUnFileEsistente)
{
    const QString p = zip({{"uno.txt", "nuovo"}});
    const struct
    {
        const char *caso;
        bool sovrascrivi;
        bool chiedi;
        int risposta;
        int domande;
        QByteArray atteso;
    } casi[] = {
        {"senza domanda", false, false, cUnzip::kSostituisciSi, 0, "vecchio"},
        {"risposta iniziale", false, true, -1, 1, "vecchio"},
        {"risposta si", false, true, cUnzip::kSostituisciSi, 1, "nuovo"},
        {"risposta nessuno", false, true, cUnzip::kSostituisciNessuno, 1, "vecchio"},
        {"sovrascrive sempre", true, true, cUnzip::kSostituisciNo, 0, "nuovo"},
    };
    for (const auto &c : casi) {
        QDir(m_dir.path()).mkpath(QStringLiteral("out"));
        QFile f(QDir(destinazione()).filePath(QStringLiteral("uno.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("vecchio");
        f.close();
        cUnzip u = pronto(p);
        u.OverwriteExisting = c.sovrascrivi;
        u.PromptToOverwrite = c.chiedi;
        int domande = 0;
        u.OverwritePrompt = [&](const QString &nome, int &risposta) {
            ++domande;
            EXPECT_EQ(nome, QStringLiteral("uno.txt"));
            EXPECT_EQ(risposta, cUnzip::kSostituisciNo);
            if (c.risposta >= 0)
                risposta = c.risposta;
        };
        u.Unzip();
        EXPECT_EQ(domande, c.domande) << c.caso;
        EXPECT_EQ(leggi(QStringLiteral("uno.txt")), c.atteso) << c.caso;
    }
}

TEST_F(Unzip, PasswordChiestaUnaVoltaSeRifiutata)
{
    const QString p = zip({{"uno.txt", "segreto uno"}, {"due.txt", "segreto due"}}, "parola");
    cUnzip elenco = pronto(p);
    elenco.Directory();
    ASSERT_EQ(elenco.FileCount(), 2);
    if (!elenco.FileEncrypted(1))
        GTEST_SKIP() << "questa libzip non scrive voci cifrate";

    const struct
    {
        const char *caso;
        QString risposta;
        int richieste;
        bool riuscito;
    } casi[] = {
        {"password vuota", QStringLiteral("   "), 1, false},
        {"password giusta", QStringLiteral(" parola "), 2, true},
    };
    for (const auto &c : casi) {
        QDir(destinazione()).removeRecursively();
        cUnzip u = pronto(p);
        int richieste = 0;
        u.PasswordRequest = [&](QString &password, bool &) {
            EXPECT_TRUE(password.isEmpty());
            ++richieste;
            password = c.risposta;
        };
        EXPECT_EQ(u.Unzip(), c.riuscito) << c.caso;
        EXPECT_EQ(richieste, c.richieste) << c.caso;
        EXPECT_EQ(leggi(QStringLiteral("due.txt")), c.riuscito ? QByteArray("segreto due") : QByteArray()) << c.caso;
    }
}

TEST_F(Unzip, AnnullaEProgressi)
{
    const QString lunga = QString(250, QLatin1Char('d')) + QLatin1Char('/');
    const QByteArray nomeLungo = (lunga.repeated(5) + QStringLiteral("lungo.txt")).toUtf8();
    const QString p = zip({{"uno.txt", "1"}, {nomeLungo, "2"}, {"tre.txt", "3"}, {"quattro.txt", "4"}});

    cUnzip u = pronto(p);
    u.UseFolderNames = true;
    QStringList progressi, annunciati;
    u.Progress = [&](int conta, const QString &testo) {
        EXPECT_EQ(conta, 1);
        progressi << testo;
    };
    u.Cancel = [&](const QString &nome, bool &annulla) {
        annunciati << nome;
        annulla = nome == QLatin1String("tre.txt");
    };
    EXPECT_FALSE(u.Unzip());
    // The long entry passes no text of over 1,023 bytes; the run stops at "tre.txt".
    EXPECT_EQ(annunciati, (QStringList{QStringLiteral("uno.txt"), QStringLiteral("tre.txt")}));
    EXPECT_EQ(progressi, QStringList{QStringLiteral("  inflating: uno.txt")});
    EXPECT_EQ(leggi(QString::fromUtf8(nomeLungo)), QByteArray("2"));
    EXPECT_FALSE(QFile::exists(QDir(destinazione()).filePath(QStringLiteral("tre.txt"))));
    EXPECT_FALSE(QFile::exists(QDir(destinazione()).filePath(QStringLiteral("quattro.txt"))));
}

TEST_F(Unzip, ProvaSenzaScrivereEVersione)
{
    cUnzip u = pronto(zip(kTre));
    u.TestZip = true;
    EXPECT_TRUE(u.Unzip());
    EXPECT_TRUE(scritti().isEmpty());

    int maggiore = -1, minore = -1, revisione = -1;
    QDateTime data;
    QString extra;
    u.GetVersion(maggiore, minore, revisione, data, extra);
    EXPECT_GE(maggiore, 1);
    EXPECT_GE(minore, 0);
    EXPECT_GE(revisione, 0);
    EXPECT_EQ(extra, QString(10, QLatin1Char(' ')));
}

TEST(SplitPath, CartellaENome)
{
    const struct
    {
        QString percorso, cartella, nome;
    } casi[] = {
        {QStringLiteral("a/b/c.txt"), QStringLiteral("a\\b"), QStringLiteral("c.txt")},
        {QStringLiteral("radice.txt"), QString(), QStringLiteral("radice.txt")},
        {QStringLiteral("x\\y.txt"), QStringLiteral("x"), QStringLiteral("y.txt")},
        {QStringLiteral("cartella/"), QStringLiteral("cartella"), QString()},
    };
    for (const auto &c : casi) {
        QString cartella, nome;
        cUnzip::SplitPath(c.percorso, &cartella, &nome);
        EXPECT_EQ(cartella, c.cartella) << c.percorso.toStdString();
        EXPECT_EQ(nome, c.nome) << c.percorso.toStdString();
    }
}

} // namespace cunzip_test
