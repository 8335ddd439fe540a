// The run's preparation and log: include lines out of the code with their breaks kept, the
// debug header and footer, the error message.
#include <script/editor/esecuzionequillex.h>

#include <gtest/gtest.h>

namespace esecuzione_test {

TEST(EsecuzioneQuillex, IncludeLinesLeaveTheCodeKeepingItsLines)
{
    const QString s = QStringLiteral(
        "includi \"a.qx\"\r\n' includi \"b.qx\"\r\nx = \"includi\"\r\n  INCLUDI(\"c.qx\")\r\n"
        "includiamo = 1\r\nSub Main\r\nEnd Sub");
    const EsecuzioneQuillex::Sorgente r = EsecuzioneQuillex::separaInclusioni(s);
    EXPECT_EQ(r.inclusioni, QStringList({"includi \"a.qx\"", "INCLUDI(\"c.qx\")"}));
    EXPECT_EQ(r.righe, QList<int>({1, 4}));
    EXPECT_EQ(r.codice, QStringLiteral("\r\n' includi \"b.qx\"\r\nx = \"includi\"\r\n\r\n"
                                       "includiamo = 1\r\nSub Main\r\nEnd Sub"));
    EXPECT_EQ(r.codice.count(u'\n'), s.count(u'\n'));
    // The last line without a break is an include too.
    EXPECT_EQ(EsecuzioneQuillex::separaInclusioni(QStringLiteral("Includi x")).inclusioni.size(), 1);
    EXPECT_TRUE(EsecuzioneQuillex::haMain(QStringLiteral("' SUB MAIN")));
    EXPECT_FALSE(EsecuzioneQuillex::haMain(QStringLiteral("Sub  Main")));
}

TEST(EsecuzioneQuillex, DebugHeaderFooterAndErrorMessage)
{
    const QDateTime a(QDate(2026, 3, 4), QTime(23, 59, 50));
    EXPECT_EQ(EsecuzioneQuillex::intestazioneDebug(QStringLiteral("/d/x.qx"), a),
              QStringLiteral("Informazioni di debug\r\nScript in esecuzione:\t/d/x.qx\r\n")
                  + QString(50, u'*') + QStringLiteral("\r\nAvvio esecuzione:\t\t04/03/26 23:59:50\r\n")
                  + QString(50, u'*') + QStringLiteral("\r\n\r\n"));
    const QDateTime b(QDate(2026, 3, 6), QTime(1, 2, 3)); // 25 h 2 min 13 s later
    EXPECT_EQ(EsecuzioneQuillex::chiusuraDebug(a, b),
              QString(50, u'*') + QStringLiteral("\r\nTermine esecuzione:\t06/03/26 01:02:03\r\n"
                                                 "Durata esecuzione:\t01:02:13\r\n")
                  + QString(50, u'*') + QStringLiteral("\r\n\r\n\r\n"));
    EXPECT_EQ(EsecuzioneQuillex::messaggioErrore(13, QStringLiteral("Tipo non corrispondente"), 4),
              QStringLiteral("Errore 13:  Tipo non corrispondente ( riga 4 )"));
}

TEST(EsecuzioneQuillex, AnErrorOfAnIncludedFileNamesIt)
{
    const struct
    {
        int numero;
        const char *descrizione;
        int riga;
        const char *file;
        const char *messaggio;
    } casi[] = {
        {11, "Divisione per zero", 3, "", "Errore 11:  Divisione per zero ( riga 3 )"},
        {11, "Divisione per zero", 2, "lib\\a.qx", "Errore 11:  Divisione per zero nel file incluso \"lib\\a.qx\" ( riga 2 )"},
        {1010, "Previsto identificatore", 1, "b.qx", "Errore 1010:  Previsto identificatore nel file incluso \"b.qx\" ( riga 1 )"},
        // A description that holds a place-holder's look is left as it stands.
        {5, "Valore %3 non valido", 7, "c.qx", "Errore 5:  Valore %3 non valido nel file incluso \"c.qx\" ( riga 7 )"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(EsecuzioneQuillex::messaggioErrore(c.numero, QString::fromUtf8(c.descrizione), c.riga,
                                                     QString::fromUtf8(c.file)),
                  QString::fromUtf8(c.messaggio));
}

} // namespace esecuzione_test
