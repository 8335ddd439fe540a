// The recent-scripts list: new paths on top, the oldest pushed out, a listed path moved up
// without writing, missing files left out; checked against a plain model of the rule.
#include <script/editor/recentiquillex.h>

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace recenti_test {

TEST(RecentiQuillex, TheListKeepsSixNewestFirst)
{
    RecentiQuillex r;
    r.carica({"/a.qx", "", "/manca.qx", "/b.qx"}, [](const QString &p) { return p != "/manca.qx"; });
    EXPECT_EQ(r.voci(), QStringList({"/a.qx", "/b.qx"}));
    struct Passo { const char *percorso; bool esiste; bool scrivi; const char *dopo; };
    const Passo passi[] = {
        {"/a.qx", true, false, "/a.qx|/b.qx"},            // already on top: nothing
        {"/b.qx", true, false, "/b.qx|/a.qx"},            // moved up, not written
        {"/c.qx", true, true, "/c.qx|/b.qx|/a.qx"},
        {"/x.qx", false, false, "/c.qx|/b.qx|/a.qx"},     // no such file
        {"/d.qx", true, true, "/d.qx|/c.qx|/b.qx|/a.qx"},
        {"/e.qx", true, true, "/e.qx|/d.qx|/c.qx|/b.qx|/a.qx"},
        {"/f.qx", true, true, "/f.qx|/e.qx|/d.qx|/c.qx|/b.qx|/a.qx"},
        {"/g.qx", true, true, "/g.qx|/f.qx|/e.qx|/d.qx|/c.qx|/b.qx"}, // the seventh pushes the oldest out
        {"/e.qx", true, false, "/e.qx|/g.qx|/f.qx|/d.qx|/c.qx|/b.qx"},
        {"/A.qx", true, true, "/A.qx|/e.qx|/g.qx|/f.qx|/d.qx|/c.qx"},  // letter case counts
    };
    for (const Passo &p : passi) {
        EXPECT_EQ(r.aggiungi(QLatin1String(p.percorso), p.esiste), p.scrivi) << p.percorso;
        EXPECT_EQ(r.voci().join(u'|'), QLatin1String(p.dopo)) << p.percorso;
    }
    const auto s = r.daSalvare();
    ASSERT_EQ(s.size(), 6);
    EXPECT_EQ(s[0], qMakePair(QStringLiteral("Recente1"), QStringLiteral("/A.qx")));
    EXPECT_EQ(s[5], qMakePair(QStringLiteral("Recente6"), QStringLiteral("/c.qx")));
}

// Random sequences against the rule written plainly: remove the path, put it first, keep six.
TEST(RecentiQuillex, RandomSequencesAgreeWithThePlainRule)
{
    QRandomGenerator g(6);
    for (int prova = 0; prova < 200; ++prova) {
        RecentiQuillex r;
        QStringList modello;
        for (int i = 0; i < 30; ++i) {
            const QString p = QStringLiteral("/s%1.qx").arg(g.bounded(9));
            const bool nuovo = !modello.contains(p);
            modello.removeAll(p);
            modello.prepend(p);
            while (modello.size() > 6)
                modello.removeLast();
            ASSERT_EQ(r.aggiungi(p, true), nuovo);
            ASSERT_EQ(r.voci(), modello);
        }
    }
}

} // namespace recenti_test
