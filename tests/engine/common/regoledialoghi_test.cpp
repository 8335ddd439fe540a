// Dialog rules: tabesp confirm button, frmSistOp sliders, frmmonth date text.
#include "support/qtprinters.h"

#include <common/regoledialoghi.h>

#include <gtest/gtest.h>

namespace regoledialoghi_test {

using namespace RegoleDialoghi;

TEST(RegoleDialoghi, ConfirmButtonFollowsTicksExceptTwoCaptions)
{
    EXPECT_FALSE(confermaAbilitata(QStringLiteral("Esporta tabelle"), 0, true));
    EXPECT_TRUE(confermaAbilitata(QStringLiteral("Esporta tabelle"), 1, false));
    EXPECT_TRUE(confermaAbilitata(QStringLiteral("Stampa estrazione"), 0, true));
    EXPECT_FALSE(confermaAbilitata(QStringLiteral("Stampa estrazione"), 3, false));
    EXPECT_TRUE(confermaAbilitata(QStringLiteral("Pulsante Lotto Internazionale"), 0, true));
}

TEST(RegoleDialoghi, SlidersDragEachOther)
{
    const struct { int mosso, valore, primo, secondo, attPrimo, attSecondo; } casi[] = {
        {0, 8, 1, 5, 8, 8}, {0, 3, 1, 5, 3, 5}, {1, 2, 4, 9, 2, 2}, {1, 7, 4, 9, 4, 7},
    };
    for (const auto &c : casi) {
        const auto r = cursoriColonne(c.mosso, c.valore, c.primo, c.secondo);
        EXPECT_EQ(r.first, c.attPrimo);
        EXPECT_EQ(r.second, c.attSecondo);
    }
    EXPECT_EQ(testoColonne(8, 8), QStringLiteral("Colonne da 8 a 8"));
}

TEST(RegoleDialoghi, SelectedDateText)
{
    EXPECT_EQ(testoDataSelezionata(QDate(2024, 3, 5)),
              QStringLiteral("Data selezionata: martedì 05 marzo 2024"));
    EXPECT_EQ(testoDataSelezionata(QDate(1871, 1, 1)),
              QStringLiteral("Data selezionata: domenica 01 gennaio 1871"));
}

} // namespace regoledialoghi_test
