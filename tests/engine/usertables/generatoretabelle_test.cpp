// The table generator: the step tables, increments and fixed sums of the documented
// examples, the fixed sums against plain nested loops, and the insertion into a store that
// names the rows it refused.
#include <usertables/generatoretabelle.h>

#include <usertables/cl_tabelle.h>

#include <core/avvisi.h>
#include <core/principale.h>

#include "support/tempdatafolder.h"

#include <gtest/gtest.h>

namespace generatoretabelle_test {

using F = GeneratoreTabelle::Formazioni;

TEST(GeneratoreTabelle, StepTables)
{
    struct Caso { GeneratoreTabelle::Passo p; int M; F attese; bool conflitto; };
    const std::vector<Caso> casi{
        {{3, 5, 1, 1, 1, 0}, 90, {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {3, 4, 5, 6, 7}}, false},
        {{1, 3, 88, 2, 1, 0}, 90, {{88, 90, 2}}, false},
        {{1, 3, 1, 10, 1, 0}, 20, {{1, 11, 1}}, false},
        {{2, 2, 1, 1, 5, 9}, 90, {{1, 2, 9}, {6, 7, 9}}, false},
        {{1, 3, 1, 3, 2, 7}, 90, {}, true},
        {{4, 3, 1, 1, 2, 7}, 90, {}, true},
    };
    for (const Caso &c : casi) {
        bool conflitto = false;
        EXPECT_EQ(GeneratoreTabelle::tabellaPasso(c.p, c.M, conflitto), c.attese) << c.p.iniziale;
        EXPECT_EQ(conflitto, c.conflitto);
    }
    bool conflitto = false;
    const F trenta = GeneratoreTabelle::tabellaPasso({2, 30, 1, 1, 1, 90}, 90, conflitto);
    ASSERT_EQ(trenta.size(), 2u);
    EXPECT_EQ(trenta[0].size(), 31u);
}

TEST(GeneratoreTabelle, IncrementsRunOnceThroughTheCycleOfTheFirstNumber)
{
    const F nove = GeneratoreTabelle::incremento({1, 2}, 10, 90);
    ASSERT_EQ(nove.size(), 9u);
    EXPECT_EQ(nove.back(), (std::vector<int>{81, 82}));
    const F novanta = GeneratoreTabelle::incremento({1, 2}, 1, 90);
    ASSERT_EQ(novanta.size(), 90u);
    EXPECT_EQ(novanta.back(), (std::vector<int>{90, 1}));
    EXPECT_EQ(GeneratoreTabelle::incremento({5, 9, 13}, 6, 20).size(), 10u); // 20 / gcd(6, 20)
    EXPECT_TRUE(GeneratoreTabelle::incremento({}, 3, 90).empty());
}

// Plain nested loops over every formation of k numbers.
F sommePiane(int k, int T, bool fu, int M)
{
    F out;
    auto ok = [&](int s) { return s == T || (fu && GeneratoreTabelle::fuori(s, M) == T); };
    for (int a = 1; a <= M; ++a)
        for (int b = a + 1; b <= M; ++b) {
            if (k == 2) {
                if (ok(a + b))
                    out.push_back({a, b});
                continue;
            }
            for (int c = b + 1; c <= M; ++c) {
                if (k == 3) {
                    if (ok(a + b + c))
                        out.push_back({a, b, c});
                    continue;
                }
                for (int d = c + 1; d <= M; ++d)
                    if (ok(a + b + c + d))
                        out.push_back({a, b, c, d});
            }
        }
    return out;
}

TEST(GeneratoreTabelle, FixedSumsAgreeWithNestedLoops)
{
    EXPECT_EQ(GeneratoreTabelle::sommaFissa(2, 5, false, 90), (F{{1, 4}, {2, 3}}));
    const F novanta = GeneratoreTabelle::sommaFissa(2, 90, true, 90);
    ASSERT_EQ(novanta.size(), 44u);
    EXPECT_EQ(novanta.front(), (std::vector<int>{1, 89}));
    const F terne = GeneratoreTabelle::sommaFissa(3, 87, true, 90);
    EXPECT_NE(std::find(terne.begin(), terne.end(), std::vector<int>{88, 89, 90}), terne.end());
    EXPECT_TRUE(GeneratoreTabelle::sommaFissa(2, 0, true, 90).empty());
    EXPECT_TRUE(GeneratoreTabelle::sommaFissa(2, -3, false, 90).empty());
    struct Caso { int k, T; bool fu; int M; };
    for (const Caso &c : {Caso{2, 40, false, 90}, Caso{3, 100, false, 90}, Caso{3, 17, true, 90}, Caso{4, 150, false, 90},
                          Caso{4, 33, true, 55}, Caso{3, 20, true, 20}, Caso{4, 61, false, 40}})
        EXPECT_EQ(GeneratoreTabelle::sommaFissa(c.k, c.T, c.fu, c.M), sommePiane(c.k, c.T, c.fu, c.M))
            << c.k << " " << c.T << " " << c.fu << " " << c.M;
}

TEST(GeneratoreTabelle, InsertionNamesTheRowsTheStoreRefused)
{
    TempDataFolder cartella;
    Principale::ImpostaCartellaDati(cartella.path());
    DialoghiTabelle::Gestori g;
    g.inputTesto = [](const QString &, const QString &, const QString &, QString &r, const QString &) {
        r = QStringLiteral("Generata");
        return true;
    };
    DialoghiTabelle::imposta(g);
    QStringList messaggi;
    const auto prima = Avvisi::imposta([&](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    cl_tabelle t;
    t.setTipoTabella(4); // 20 numbers
    ASSERT_TRUE(t.CreaTabellaNuova());
    const QList<int> rifiutate = GeneratoreTabelle::inserisci(t, {{1, 11, 1}, {2, 12}, {3, 21}, {4, 20}});
    EXPECT_EQ(rifiutate, (QList<int>{1, 3}));
    EXPECT_EQ(messaggi.size(), 2);
    ASSERT_EQ(t.numTabelle, 1);
    EXPECT_EQ(t.getNumForm(1), 2);
    EXPECT_EQ(t.getFormazione(1, 2, 0), QStringLiteral("04.20"));
    cl_tabelle letta;
    letta.setTipoTabella(4);
    letta.LetturaTabelle();
    EXPECT_EQ(letta.tabelle(), t.tabelle()); // written to the file
    Avvisi::imposta(prima);
    DialoghiTabelle::imposta({});
}

} // namespace generatoretabelle_test
