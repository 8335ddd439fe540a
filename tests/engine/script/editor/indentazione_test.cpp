// The block indent over a selection, as a table of cases.
#include <script/editor/indentazionequillex.h>

#include <gtest/gtest.h>

namespace indentazione_test {

TEST(IndentazioneQuillex, TabIndentsEveryLineOfTheSelection)
{
    struct Caso { const char *testo; int inizio, lunghezza; const char *dopo; int selInizio, selLunghezza; };
    const Caso casi[] = {
        {"ab\ncd\nef", 4, 1, "ab\n\tcd\nef", 3, 3},          // from the middle of a line: the whole line
        {"ab\ncd\nef", 1, 3, "\tab\n\tcd\nef", 0, 6},        // two lines
        {"ab\ncd\nef", 3, 3, "ab\n\tcd\n\tef", 3, 5},        // ends with the line break: the next line too
        {"ab", 0, 2, "\tab", 0, 3},
    };
    for (const Caso &c : casi) {
        const QString t = QString::fromLatin1(c.testo);
        const auto b = IndentazioneQuillex::IndentaSelezione(t, c.inizio, c.lunghezza);
        QString r = t;
        r.replace(b.inizio, b.lunghezza, b.testo);
        EXPECT_EQ(r, QString::fromLatin1(c.dopo)) << c.testo << c.inizio;
        EXPECT_EQ(b.inizio, c.selInizio) << c.testo << c.inizio;
        EXPECT_EQ(b.testo.size(), c.selLunghezza) << c.testo << c.inizio;
    }
}

} // namespace indentazione_test
