// The replies of the revision check and of the program update check, and the addresses.
#include <online/richiesteaggiornamento.h>
#include <online/rispostaprogramma.h>
#include <online/rispostarevisioni.h>

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <map>

namespace risposte_test {

// Seven revisions are read; a reply of another shape is dropped without a word, one of seven
// items with an item that is no revision (not a whole number, negative, beyond 32 bits) is
// refused with the item named.
TEST(RispostaRevisioni, LeggeSoloSetteInteri)
{
    const struct
    {
        const char *risposta;
        bool valida;
        const char *voce; // the item the refusal names; nullptr: dropped without a word
    } casi[] = {
        {"1,2,3,4,5,6,7", true, nullptr},
        {" 1, 2,3,4,5,6,7\r\n", true, nullptr},
        {"0,0,0,0,0,0,2147483647", true, nullptr},
        {"1,2,3,4,5,6", false, nullptr},          // six items
        {"1;2;3;4;5;6;7", false, nullptr},        // no comma
        {"1,2,3,4,5,6,7,8", false, nullptr},
        {"<h1>404 Not Found</h1>1,2,3,4,5,6,7", false, nullptr},
        {"", false, nullptr},
        {"1,2,3,x,5,6,7", false, "\"x\""},
        {"1,2,3,4.5,5,6,7", false, "\"4.5\""},
        {"1,2,3,,5,6,7", false, "revisione 4"},
        {"10,1,3,4,5,6,-7", false, "\"-7\""},
        {"1,-1,3,4,5,6,7", false, "\"-1\""},
        {"1,2,3,4,5,6,2147483648", false, "\"2147483648\""},
        {"99999999999999999999,2,3,4,5,6,7", false, "\"99999999999999999999\""},
    };
    for (const auto &c : casi) {
        QString errore;
        EXPECT_EQ(RispostaRevisioni::leggi(QString::fromLatin1(c.risposta), &errore).has_value(),
                  c.valida)
            << c.risposta;
        if (c.voce) {
            EXPECT_TRUE(errore.contains(QString::fromLatin1(c.voce)))
                << c.risposta << ": " << errore.toStdString();
        } else {
            EXPECT_TRUE(errore.isEmpty()) << c.risposta << ": " << errore.toStdString();
        }
    }
    const auto r = RispostaRevisioni::leggi(QStringLiteral("10,1,3,4,5,6,7"));
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[0], 10);
    EXPECT_EQ((*r)[6], 7);
}

TEST(RispostaRevisioni, OffreSoloLeRevisioniPiuAlte)
{
    std::map<int, int> locali = {{0, 5}, {1, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}};
    auto locale = [&](int g) { return locali.at(g); };
    EXPECT_TRUE(RispostaRevisioni::daAggiornare({5, 5, 5, 5, 5, 5, 5}, locale).empty());
    EXPECT_EQ(RispostaRevisioni::daAggiornare({5, 6, 5, 5, 5, 5, 5}, locale), std::vector<int>{1});
    EXPECT_EQ(RispostaRevisioni::daAggiornare({5, 5, 6, 5, 5, 4, 9}, locale), (std::vector<int>{3, 7}));
    EXPECT_TRUE(RispostaRevisioni::daAggiornare({1, 1, 1, 1, 1, 1, 1}, locale).empty());
}

TEST(RispostaProgramma, CinqueCampiENomiSemplici)
{
    const auto cinque = RispostaProgramma::leggi(QStringLiteral("2.1.0#pubblica#cerulvaneupdate-2.1.0.tar.gz#http://h/n.rtf#http://h/x.html"));
    ASSERT_TRUE(cinque);
    EXPECT_EQ(cinque->versione, QStringLiteral("2.1.0"));
    EXPECT_EQ(cinque->cartella, QStringLiteral("pubblica"));
    EXPECT_EQ(cinque->file, QStringLiteral("cerulvaneupdate-2.1.0.tar.gz"));
    EXPECT_EQ(cinque->notizie, QStringLiteral("http://h/x.html"));
    const auto soloNotizie = RispostaProgramma::leggi(QStringLiteral("####http://h/x.html"));
    ASSERT_TRUE(soloNotizie);
    EXPECT_TRUE(soloNotizie->versione.isEmpty());
    const char *rifiutate[] = {
        "2.1.0#a#b#c#d#e",                 // six fields: ignored, the news too
        "", "T", "404 Not Found",
        "2.1.0#..#b#c#d",                  // the folder is not a plain name
        "2.1.0#a#../../.bashrc#c#d",       // nor the file
        "2.1.0#a#sub/file#c#d",
        "2.1.0#a##c#d",
        "2.1.0#a#cerulvane.ini#c#d",       // a package is named as one: never the settings
        "2.1.0#a#Archivi#c#d",             // or the archives' folder of the data folder
    };
    for (const char *r : rifiutate)
        EXPECT_FALSE(RispostaProgramma::leggi(QString::fromLatin1(r))) << r;
}

TEST(RichiesteAggiornamento, IndirizziEdHost)
{
    const QString base = QStringLiteral("http://127.0.0.1:8123/");
    const QUrl u = RichiesteAggiornamento::estrazioni(base, 45000.75, 6, QStringLiteral("2.0.1"));
    EXPECT_EQ(u.path(), QStringLiteral("/cerulvane_aggdb.php"));
    const QUrlQuery q(u);
    EXPECT_EQ(q.queryItems().size(), 3);
    EXPECT_EQ(q.queryItems()[0].first, QStringLiteral("fromdate"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("fromdate")), QStringLiteral("15-03-2023"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("gioco")), QStringLiteral("wfl"));
    EXPECT_TRUE(RichiesteAggiornamento::sulServer(QUrl(QStringLiteral("http://127.0.0.1:8123/archivi/a.zip")), base));
    EXPECT_FALSE(RichiesteAggiornamento::sulServer(QUrl(QStringLiteral("http://127.0.0.2:8123/a.zip")), base));
    EXPECT_FALSE(RichiesteAggiornamento::sulServer(QUrl(QStringLiteral("http://127.0.0.1:9999/a.zip")), base));
    EXPECT_FALSE(RichiesteAggiornamento::sulServer(QUrl(QStringLiteral("file:///etc/passwd")), base));
    EXPECT_FALSE(RichiesteAggiornamento::sulServer(QUrl(QStringLiteral("ftp://127.0.0.1:8123/a.zip")), base));
    EXPECT_TRUE(RichiesteAggiornamento::sulServer(QUrl(QStringLiteral("https://h.it/a.zip")), QStringLiteral("https://H.it/")));
    for (int g : RichiesteAggiornamento::kGiochi)
        EXPECT_EQ(RichiesteAggiornamento::giocoDaCodice(RichiesteAggiornamento::codiceGioco(g)), g);
    EXPECT_EQ(RichiesteAggiornamento::giocoDaCodice(QStringLiteral("10l")), -1);
}

} // namespace risposte_test
