// Number-grid selection: texts, game size, formation reading, row and column markers.
#include "support/catturaavvisi.h"
#include "support/qtprinters.h"

#include <common/selezionenumeri.h>

#include <gtest/gtest.h>

namespace selezionenumeri_test {

TEST(SelezioneNumeri, GoldenRows)
{
    CatturaAvvisi avvisi;
    SelezioneNumeri s;
    for (int n : {33, 5, 12})
        ASSERT_TRUE(s.setNumero(n, true));
    EXPECT_EQ(s.getStrNums(), QStringLiteral("05.12.33"));
    EXPECT_EQ(s.contaSel(), 3);

    s.setGioco(6); // WinForLife: 20 numbers
    EXPECT_EQ(s.numeri(), 20);
    EXPECT_EQ(s.getStrNums(), QStringLiteral("05.12"));
    EXPECT_FALSE(s.getNumero(45));
    EXPECT_FALSE(s.setNumero(21, true));

    QString t = QStringLiteral("1.2");
    EXPECT_TRUE(s.setNumsbyStr(t));
    EXPECT_EQ(s.getStrNums(), QStringLiteral("01.02"));

    t = QStringLiteral("1.x");
    EXPECT_FALSE(s.setNumsbyStr(t));
    EXPECT_EQ(s.getStrNums(), QStringLiteral("01.02"));
    ASSERT_EQ(avvisi.messaggi.size(), 1);

    t.clear();
    EXPECT_TRUE(s.setNumsbyStr(t));
    EXPECT_EQ(s.contaSel(), 0);
    EXPECT_EQ(s.getStrNums(), QString());
}

TEST(SelezioneNumeri, NumberSetSizes)
{
    const int attesi[8] = {90, 90, 90, 90, 40, 50, 20, 55};
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(SelezioneNumeri::NumeriDelGioco(g), attesi[g]) << g;
    EXPECT_EQ(SelezioneNumeri::NumeriDelGioco(99), 90);
}

TEST(SelezioneNumeri, FormationAboveSetSizeIsRefused)
{
    CatturaAvvisi avvisi;
    SelezioneNumeri s;
    s.setGioco(4); // VinciCasa: 40
    QString t = QStringLiteral("3.41");
    EXPECT_FALSE(s.setNumsbyStr(t));
    EXPECT_EQ(avvisi.messaggi.size(), 1);
    t = QStringLiteral("3-40");
    EXPECT_TRUE(s.setNumsbyStr(t));
    EXPECT_EQ(t, QStringLiteral("3.40"));
    EXPECT_EQ(s.getStrNums(), QStringLiteral("03.40"));
}

TEST(SelezioneNumeri, SeveralFormationsAreAddedTogether)
{
    CatturaAvvisi avvisi;
    SelezioneNumeri s;
    EXPECT_TRUE(s.aggiungiFormazioni(QString()));
    EXPECT_TRUE(s.aggiungiFormazioni(QStringLiteral("1.2;x;2.90")));
    EXPECT_EQ(s.getStrNums(), QStringLiteral("01.02.90"));
    EXPECT_EQ(avvisi.messaggi.size(), 1);
    SelezioneNumeri vuota;
    EXPECT_FALSE(vuota.aggiungiFormazioni(QStringLiteral("x;0"), true));
    EXPECT_EQ(vuota.contaSel(), 0);
}

TEST(SelezioneNumeri, RowAndColumnMarkers)
{
    SelezioneNumeri s;
    for (int i = 11; i <= 19; ++i)
        s.setNumero(i, true);
    EXPECT_FALSE(s.rigaCompleta(1));
    s.setNumero(20, true);
    EXPECT_TRUE(s.rigaCompleta(1));
    EXPECT_FALSE(s.colonnaCompleta(1));
    for (int i = 1; i <= 81; i += 10)
        s.setNumero(i, true);
    EXPECT_TRUE(s.colonnaCompleta(1));
    s.setNumero(41, false);
    EXPECT_FALSE(s.colonnaCompleta(1));

    // In a smaller set only the numbers of the set count; an empty row is not complete.
    SelezioneNumeri w;
    w.setNumeri(20);
    w.selTutti();
    EXPECT_EQ(w.contaSel(), 20);
    EXPECT_TRUE(w.colonnaCompleta(3));
    EXPECT_TRUE(w.rigaCompleta(1));
    EXPECT_FALSE(w.rigaCompleta(2));
}

} // namespace selezionenumeri_test
