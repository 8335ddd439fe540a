// Dialog filters and placement, date sort of rows, clipboard preview.
#include "support/qtprinters.h"

#include <core/regolefinestre.h>

#include <gtest/gtest.h>

namespace regolefinestre_test {

using namespace RegoleFinestre;

TEST(RegoleFinestre, FiltersBecomeDialogEntries)
{
    EXPECT_EQ(filtriDialogo(QStringLiteral("File Html (*.htm)|*.htm")),
              QStringList{QStringLiteral("File Html (*.htm)")});
    EXPECT_EQ(filtriDialogo(QStringLiteral("Immagini:*.jpg;*.gif|Tutti|*.*")),
              (QStringList{QStringLiteral("Immagini (*.jpg *.gif)"), QStringLiteral("Tutti (*.*)")}));
    EXPECT_EQ(voceFiltro(QStringLiteral("A|*.a|B|*.b"), 2), (QStringList{QStringLiteral("B"), QStringLiteral("*.b")}));
    EXPECT_TRUE(voceFiltro(QStringLiteral("A|*.a|B|*.b"), 3).isEmpty());
    EXPECT_EQ(cartellaDi(QStringLiteral("/dati/rapporti/x.htm")), QStringLiteral("/dati/rapporti/"));
}

TEST(RegoleFinestre, DialogPlacement)
{
    const QRect area(0, 0, 1920, 1040);
    const QRect owner(100, 100, 800, 600);
    EXPECT_EQ(posizioneDialogo(1, 30, area, owner, QSize(400, 300), {}), QPoint(760, 370));
    EXPECT_EQ(posizioneDialogo(2, 30, area, owner, QSize(400, 300), {}), QPoint(300, 250));
    // Beside the pointer near the right edge: left of it.
    EXPECT_EQ(posizioneDialogo(4, 30, area, owner, QSize(400, 300), QPoint(1800, 500)).x(), 1370);
    // Kept inside the work area.
    EXPECT_EQ(posizioneDialogo(3, 30, area, QRect(0, 0, 10, 10), QSize(400, 300), {}).y(), 0);
}

TEST(RegoleFinestre, RowsByDate)
{
    const QStringList d{QStringLiteral("01.02.2020"), QStringLiteral("-"), QStringLiteral("15.01.2021")};
    EXPECT_EQ(ordinePerData(d, false), (QList<int>{2, 0, 1}));
    EXPECT_EQ(ordinePerData(d, true), (QList<int>{1, 0, 2}));
}

TEST(RegoleFinestre, ClipboardPreview)
{
    const QString cento(100, QLatin1Char('a'));
    EXPECT_EQ(anteprimaAppunti(cento), cento);
    EXPECT_EQ(anteprimaAppunti(cento + QLatin1Char('b')), cento + QStringLiteral("\r\n..."));
}

} // namespace regolefinestre_test
