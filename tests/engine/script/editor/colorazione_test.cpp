// The colouring rules: the string and comment test, the word before a place, the words a
// line colours with their canonical case, and its comment.
#include <script/editor/colorazionequillex.h>

#include <gtest/gtest.h>

namespace colorazione_test {

using ColorazioneQuillex::coloraRiga;
using ColorazioneQuillex::inStringaOCommento;
using ParoleQuillex::Genere;

TEST(ColorazioneQuillex, StringOrCommentTestLooksAtTheTextBeforeThePlace)
{
    struct Caso { const char *riga; int colonna; bool atteso; };
    const Caso casi[] = {
        {"a = \"dim", 8, true},          // after an odd number of quotes
        {"a = \"x\" dim", 10, false},     // the string closed
        {"' dim", 5, true},              // after a comment mark, from the line's start
        {"a = \"it's\" dim", 13, false}, // the apostrophe lies inside the string
        {"a = \"x\" ' dim", 12, true},   // the apostrophe nearer than the quote
        {"' a \"b\" c", 9, false},        // a comment holding balanced quotes is missed
        {"dim", 0, false},               // nothing before the first column
    };
    for (const Caso &c : casi)
        EXPECT_EQ(inStringaOCommento(QString::fromLatin1(c.riga), c.colonna), c.atteso) << c.riga;
}

TEST(ColorazioneQuillex, WordBeforeAPlaceStopsAtSeparators)
{
    const QString r = QStringLiteral("x=a.b&c(d");
    EXPECT_EQ(ColorazioneQuillex::parolaPrecedente(r, 6), QStringLiteral("a.b&c"));
    EXPECT_TRUE(ColorazioneQuillex::parolaPrecedente(r, 7).isEmpty()); // the "(" itself
    EXPECT_EQ(ColorazioneQuillex::parolaPrecedente(r, 0), QStringLiteral("x"));
    EXPECT_TRUE(ColorazioneQuillex::parolaPrecedente(r, -1).isEmpty());
}

TEST(ColorazioneQuillex, LinesColourTheirClosedWordsInCanonicalCase)
{
    struct Caso { const char *riga; bool chiusa; const char *ricasata; int parole; Genere prima; };
    const Caso casi[] = {
        {"dim x", false, "Dim x", 1, Genere::ParolaChiave},
        {"x = estratto(1, 1, 1)", false, "x = Estratto(1, 1, 1)", 1, Genere::Funzione},
        {"y = mid(s, 1)", false, "y = Mid(s, 1)", 1, Genere::FunzioneVBS},
        {"next", false, "next", 0, Genere::Nessuno},        // no separator follows
        {"next", true, "Next", 1, Genere::ParolaChiave},     // the line break closes it
        {"on error resume next", true, "on error resume Next", 1, Genere::ParolaChiave},
        {"x = GIOCO_VINCICASA_ ", false, "x = GIOCO_VINCICASA_ ", 0, Genere::Nessuno},
        {"s = \"dim ", false, "s = \"dim ", 0, Genere::Nessuno}, // inside a string
        {"' dim x", true, "' dim x", 0, Genere::Nessuno},      // after the comment mark
        {"dim.x ", false, "dim.x ", 0, Genere::Nessuno},       // "." is a word character
        {"indicemensile ", false, "Indicemensile ", 1, Genere::Funzione},
    };
    for (const Caso &c : casi) {
        const QString riga = QString::fromLatin1(c.riga);
        const ColorazioneQuillex::RigaColorata r = coloraRiga(riga, c.chiusa);
        ASSERT_EQ(static_cast<int>(r.parole.size()), c.parole) << c.riga;
        if (c.parole > 0) {
            EXPECT_EQ(r.parole.front().genere, c.prima) << c.riga;
        }
        const QString ricasata = ColorazioneQuillex::ricasaRiga(riga, c.chiusa);
        EXPECT_EQ(ricasata, QString::fromLatin1(c.ricasata)) << c.riga;
        EXPECT_EQ(ricasata.size(), riga.size());
    }
}

TEST(ColorazioneQuillex, ASeparatorClosesTheRecognisedWordBeforeIt)
{
    struct Caso { const char *riga; int h; int colonna; const char *canonica; };
    const Caso casi[] = {
        {"x = estratto(", 12, 4, "Estratto"},
        {"  dim", 5, 2, "Dim"},        // the line's end
        {"dim", 0, -1, nullptr},       // nothing before the first column
        {"pippo ", 5, -1, nullptr},    // not recognised
        {"s = \"dim ", 8, -1, nullptr}, // inside a string
        {"' dim ", 5, -1, nullptr},    // after the comment mark
        {"dim  ", 4, -1, nullptr},     // a separator before the place
    };
    for (const Caso &c : casi) {
        const QString riga = QString::fromLatin1(c.riga);
        const std::optional<ColorazioneQuillex::ParolaColorata> p = ColorazioneQuillex::parolaChiusa(riga, c.h);
        ASSERT_EQ(p.has_value(), c.canonica != nullptr) << c.riga;
        if (!p)
            continue;
        EXPECT_EQ(p->colonna, c.colonna) << c.riga;
        EXPECT_EQ(p->lunghezza, c.h - c.colonna) << c.riga;
        EXPECT_EQ(p->canonica, QString::fromLatin1(c.canonica)) << c.riga;
    }
}

TEST(ColorazioneQuillex, TheCommentStartsAtItsMarkOutsideStrings)
{
    struct Caso { const char *riga; bool chiusa; int commento; };
    const Caso casi[] = {
        {"x = 1 ' uno", true, 6},
        {"x = 1 ' uno", false, -1},            // the line's break not reached yet
        {"s = \"l'a\" ' nota", true, 10},       // the string's apostrophe is skipped
        {"s = \"l'a\"", true, -1},              // the only apostrophe lies in a string
        {"' a ' b", true, 0},                  // the leftmost mark
        {"s = \"a ' b", true, -1},             // unbalanced quotes: no comment
        {"", true, -1},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(coloraRiga(QString::fromLatin1(c.riga), c.chiusa).commento, c.commento) << c.riga;
}

TEST(ColorazioneQuillex, WordPositionsCoverTheWordExactly)
{
    const QString riga = QStringLiteral("\tIf estratto(1,1,1)>0 Then");
    const auto r = coloraRiga(riga, true);
    ASSERT_EQ(r.parole.size(), 3u);
    for (const auto &p : r.parole)
        EXPECT_EQ(riga.mid(p.colonna, p.lunghezza).toLower(), p.canonica.toLower());
    EXPECT_EQ(r.parole[0].colonna, 1);
    EXPECT_EQ(r.parole[1].colonna, 4);
    EXPECT_EQ(r.parole[2].canonica, "Then");
}

} // namespace colorazione_test
