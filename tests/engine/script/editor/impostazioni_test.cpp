// The settings' numbers, hexadecimal colours included, and the time-out rule's texts.
#include <script/editor/impostazioniquillex.h>

#include <gtest/gtest.h>

namespace impostazioni_test {

TEST(ImpostazioniQuillex, StoredTextsReadAsNumbers)
{
    struct Caso { const char *testo; double atteso; };
    const Caso casi[] = {
        {"&H00009600&", 38400}, {"&H00FF0000&", 16711680}, {"&H00FFFFFF&", 16777215},
        {"&H0000FF00&", 65280}, {"38400", 38400}, {"12abc", 12}, {"", 0}, {"nessuno", 0},
        {"3.6", 3.6},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(ImpostazioniQuillex::numero(QString::fromLatin1(c.testo)), c.atteso) << c.testo;
}

TEST(ImpostazioniQuillex, TimeOutRule)
{
    struct Caso { int k; int ms; const char *testo; };
    const Caso casi[] = {
        {0, -1, "No Timeout"}, {1, 0, "Timeout: controllo continuo"},
        {2, 10000, "Timeout: 10,0 sec"}, {3, 20000, "Timeout: 20,0 sec"},
        {7, 60000, "Timeout: 60,0 sec"},
    };
    for (const Caso &c : casi) {
        const auto t = ImpostazioniQuillex::tempoLimite(c.k);
        EXPECT_EQ(t.millisecondi, c.ms) << c.k;
        EXPECT_EQ(t.testo, QString::fromLatin1(c.testo)) << c.k;
    }
}

} // namespace impostazioni_test
