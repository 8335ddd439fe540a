// The editor's word tables: their sizes and order, the library names taken from the
// signatures, the separators, and the lookup giving the canonical letter case.
#include <script/editor/parolequillex.h>

#include <gtest/gtest.h>

#include <QSet>

namespace parole_test {

using ParoleQuillex::Genere;

TEST(ParoleQuillex, TablesHoldTheirWordsInOrder)
{
    EXPECT_EQ(ParoleQuillex::paroleChiave().size(), 40);
    EXPECT_EQ(ParoleQuillex::paroleChiave().front(), "Call");
    EXPECT_EQ(ParoleQuillex::paroleChiave().back(), "Explicit");
    ASSERT_EQ(ParoleQuillex::nomiFunzioni().size(), 138);
    EXPECT_EQ(ParoleQuillex::nomiFunzioni().at(0), "Cadenza");
    EXPECT_EQ(ParoleQuillex::nomiFunzioni().at(11), "Estratto");
    EXPECT_EQ(ParoleQuillex::nomiFunzioni().at(31), "NZ_");
    EXPECT_EQ(ParoleQuillex::nomiFunzioni().at(129), "GIOCO_VINCICASA");
    EXPECT_EQ(ParoleQuillex::nomiFunzioni().back(), "AMBETTO_");
    EXPECT_TRUE(ParoleQuillex::firmeFunzioni().at(11).startsWith("Estratto ("));
    EXPECT_EQ(ParoleQuillex::funzioniVBS().size(), 85);
    EXPECT_EQ(ParoleQuillex::funzioniVBS().back(), "Year");
    for (const QString &n : ParoleQuillex::nomiFunzioni()) {
        EXPECT_FALSE(n.isEmpty());
        EXPECT_FALSE(n.contains(u'(')) << qPrintable(n);
        EXPECT_EQ(n, n.trimmed());
    }
    // The play members' hints beyond the 138 never become names.
    EXPECT_FALSE(ParoleQuillex::nomiFunzioni().contains("GiocaX"));
    EXPECT_EQ(ParoleQuillex::separatori(), QString::fromLatin1(" +-*/()=\r\\><^,\t\n"));
}

TEST(ParoleQuillex, OnlyTheSixteenSeparatorsSplitWords)
{
    const QString separatori = QString::fromLatin1(" +-*/()=\r\\><^,\t\n");
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(ParoleQuillex::separatore(QChar(c)), separatori.contains(QChar(c))) << c;
}

TEST(ParoleQuillex, WordsAreRecognisedInAnyCaseWithTheirCanonicalForm)
{
    struct Caso { const char *parola; Genere genere; const char *canonica; int indice; };
    const Caso casi[] = {
        {"dim", Genere::ParolaChiave, "Dim", 0},
        {"  DIM ", Genere::ParolaChiave, "Dim", 0},
        {"estratto", Genere::Funzione, "Estratto", 12},
        {"INDICEMENSILE", Genere::Funzione, "Indicemensile", 20},
        {"mid", Genere::FunzioneVBS, "Mid", 0},
        {"ucase", Genere::FunzioneVBS, "Ucase", 0},
        {"GIOCO_VINCICASA", Genere::Funzione, "GIOCO_VINCICASA", 130},
        {"GIOCO_VINCICASA_", Genere::Nessuno, "", 0},
        {"On", Genere::Nessuno, "", 0},
        {"Error", Genere::Nessuno, "", 0},
        {"GiocaX", Genere::Nessuno, "", 0},
        {"Estratt", Genere::Nessuno, "", 0},
        {"", Genere::Nessuno, "", 0},
    };
    for (const Caso &c : casi) {
        const ParoleQuillex::Riconoscimento r = ParoleQuillex::riconosci(QString::fromLatin1(c.parola));
        EXPECT_EQ(r.genere, c.genere) << c.parola;
        EXPECT_EQ(r.canonica, QString::fromLatin1(c.canonica)) << c.parola;
        EXPECT_EQ(r.indice, c.indice) << c.parola;
    }
}

TEST(ParoleQuillex, TheCompletionListHasNoDuplicatesAcrossTables)
{
    QSet<QString> tutte;
    for (const QStringList *l : {&ParoleQuillex::paroleChiave(), &ParoleQuillex::nomiFunzioni(),
                                 &ParoleQuillex::funzioniVBS()})
        for (const QString &s : *l)
            tutte.insert(s.toLower());
    EXPECT_EQ(tutte.size(), 40 + 138 + 85);
}

} // namespace parole_test
