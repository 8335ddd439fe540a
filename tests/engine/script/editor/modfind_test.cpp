// Find and replace over a pane's text: the edge cases as a table, and random searches
// against a plain scan of every position.
#include <script/editor/modfind.h>

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace modfind_test {

using modFind::Selezione;

TEST(ModFind, SearchesDownAndUp)
{
    struct Caso { const char *testo; int inizio, lunghezza; const char *trova; int flag; bool giu; int atteso; };
    const int giu = modFind::FR_DOWN, intera = modFind::FR_WHOLEWORD, esatto = modFind::FR_MATCHCASE;
    const Caso casi[] = {
        {"aaa", 0, 0, "aa", giu, true, 0},            // first from the start
        {"aaa", 0, 2, "aa", giu, true, 1},            // then overlapping, one further
        {"aaa", 1, 2, "aa", giu, true, -1},
        {"uno due", 7, 0, "uno", giu, true, -1},      // no wrap downward
        {"uno due", 7, 0, "uno", 0, false, 0},        // found upward
        {"uno due", 3, 0, "uno", 0, false, 0},        // ends right before the caret
        {"uno due", 2, 0, "uno", 0, false, -1},
        {"xuno uno", 0, 0, "uno", giu | intera, true, 5}, // ends a longer word: passed over
        {"x uno", 0, 0, "uno", giu | intera, true, 2},   // at the very end of the text
        {"uno_x", 0, 0, "uno", giu | intera, true, 0},   // an underscore is no word character
        {"uno2 uno", 8, 0, "uno", intera, false, 5},
        {"uno2 uno", 5, 0, "uno", intera, false, -1},
        {"ESTRATTO estratto", 0, 0, "estratto", giu, true, 0},
        {"ESTRATTO estratto", 0, 0, "estratto", giu | esatto, true, 9},
        {"ab", 0, 0, "", giu, true, -1},
    };
    for (const Caso &c : casi) {
        const QString t = QString::fromLatin1(c.testo);
        const QString f = QString::fromLatin1(c.trova);
        const Selezione s{c.inizio, c.lunghezza};
        const int p = c.giu ? modFind::TrovaAvanti(t, s, f, c.flag) : modFind::TrovaIndietro(t, s, f, c.flag);
        EXPECT_EQ(p, c.atteso) << c.testo << " / " << c.trova << " @" << c.inizio;
    }
}

TEST(ModFind, ReplaceAndReplaceAll)
{
    struct Caso { const char *testo; const char *trova; const char *con; int flag; const char *dopo; int n; };
    const Caso casi[] = {
        {"aaa", "a", "aa", 0, "aaaaaa", 3},
        {"aaa", "aa", "b", 0, "ba", 1},
        {"Dim a, A", "a", "b", 0, "Dim b, b", 2},
        {"Dim a, A", "a", "b", modFind::FR_MATCHCASE, "Dim b, A", 1},
        {"ab abc", "ab", "x", modFind::FR_WHOLEWORD, "x abc", 1},
        {"abc", "z", "y", 0, "abc", 0},
        {"aaa", "a", "", 0, "", 3},
    };
    for (const Caso &c : casi) {
        const auto e = modFind::SostituisciTutto(QString::fromLatin1(c.testo), QString::fromLatin1(c.trova),
                                                 QString::fromLatin1(c.con), c.flag);
        EXPECT_EQ(e.testo, QString::fromLatin1(c.dopo)) << c.testo;
        EXPECT_EQ(int(e.posizioni.size()), c.n) << c.testo;
    }
    EXPECT_EQ(modFind::messaggioTutto(3), QStringLiteral("La ricerca è terminata. 3 sostituzioni effettuate."));
    EXPECT_EQ(modFind::messaggioTutto(0), QStringLiteral("Nessuna ricorrenza trovata."));
    // Replace acts only on a selection written exactly as the find text.
    EXPECT_TRUE(modFind::selezioneDaSostituire(u"estratto", u"estratto"));
    EXPECT_FALSE(modFind::selezioneDaSostituire(u"ESTRATTO", u"estratto"));
    EXPECT_FALSE(modFind::selezioneDaSostituire(u"", u"estratto"));
}

// Random texts of few letters: each search agrees with a scan of every position.
TEST(ModFind, RandomSearchesAgreeWithAPlainScan)
{
    auto parola = [](const QString &t, int p, int n) {
        auto w = [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; };
        return (p == 0 || !w(t[p - 1])) && (p + n >= t.size() || !w(t[p + n]));
    };
    QRandomGenerator g(110);
    for (int i = 0; i < 3000; ++i) {
        QString t, f;
        for (int k = int(g.bounded(16)); k > 0; --k)
            t += QChar(u"aAb _"[g.bounded(5)]);
        for (int k = 1 + int(g.bounded(2)); k > 0; --k)
            f += QChar(u"aAb"[g.bounded(3)]);
        const int flag = int(g.bounded(8)) & (modFind::FR_WHOLEWORD | modFind::FR_MATCHCASE);
        const int s = int(g.bounded(t.size() + 1));
        const int l = int(g.bounded(t.size() - s + 1));
        const Qt::CaseSensitivity cs = (flag & modFind::FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
        auto corrisponde = [&](int p) {
            return p + f.size() <= t.size() && QStringView(t).sliced(p, f.size()).compare(f, cs) == 0
                && (!(flag & modFind::FR_WHOLEWORD) || parola(t, p, int(f.size())));
        };
        int avanti = -1;
        for (int p = s + (l > 0 ? 1 : 0); p < t.size() && avanti < 0; ++p)
            if (corrisponde(p))
                avanti = p;
        int indietro = -1;
        for (int p = s - int(f.size()); p >= 0 && indietro < 0; --p)
            if (corrisponde(p))
                indietro = p;
        ASSERT_EQ(modFind::TrovaAvanti(t, {s, l}, f, flag), avanti) << qPrintable(t + u'|' + f);
        ASSERT_EQ(modFind::TrovaIndietro(t, {s, l}, f, flag), indietro) << qPrintable(t + u'|' + f);
    }
}

} // namespace modfind_test
