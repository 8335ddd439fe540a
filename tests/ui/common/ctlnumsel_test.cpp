// Number grid: clicks, events, colours, game size and the text reading.
#include "selettoriprove.h"
#include "support/qtprinters.h"

#include <common/ctlnumsel.h>

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace ctlnumsel_test {

struct Griglia
{
    Griglia()
    {
        c.resize(c.sizeHint());
        c.show();
        QObject::connect(&c, &ctlNumSel::selezione, &c, [this] { ++eventi; });
        g = c.findChild<QTableWidget *>(QStringLiteral("Grid1"));
    }
    // Clicks the cell of grid row r, column k.
    void clicca(int r, int k)
    {
        const QRect cella = g->visualRect(g->model()->index(r, k));
        Prove::clicca(g->viewport(), cella.center());
    }
    QColor colore(int r, int k) const { return g->item(r, k)->foreground().color(); }
    QColor fondo(int r, int k) const { return g->item(r, k)->background().color(); }

    ctlNumSel c;
    QTableWidget *g = nullptr;
    int eventi = 0;
};

TEST(ctlNumSel, ClickTogglesANumberAndRaisesSelezione)
{
    Griglia t;
    ASSERT_NE(t.g, nullptr);
    t.clicca(ctlNumSel::rigaDi(33), ctlNumSel::colonnaDi(33));
    EXPECT_TRUE(t.c.getNumero(33));
    EXPECT_EQ(t.eventi, 1);
    EXPECT_EQ(t.colore(4, 3), QColor(0, 0, 255));
    EXPECT_EQ(t.colore(4, 4), QColor(220, 220, 240));
    EXPECT_EQ(t.c.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("1"));
    t.clicca(4, 3);
    EXPECT_FALSE(t.c.getNumero(33));
    EXPECT_EQ(t.eventi, 2);
    t.clicca(0, 3); // header cell: nothing
    t.clicca(4, 0);
    EXPECT_EQ(t.eventi, 2);
    EXPECT_EQ(t.c.contaSel(), 0);
}

TEST(ctlNumSel, GoldenRowsThroughTheControl)
{
    Prove::Ambiente amb;
    Griglia t;
    for (int n : {33, 5, 12})
        t.clicca(ctlNumSel::rigaDi(n), ctlNumSel::colonnaDi(n));
    EXPECT_EQ(t.c.getStrNums(), QStringLiteral("05.12.33"));
    EXPECT_EQ(t.c.contaSel(), 3);
    t.c.setGioco(6);
    EXPECT_EQ(t.c.getStrNums(), QStringLiteral("05.12"));
    EXPECT_FALSE(t.c.getNumero(45));
    // Cells above the set show no number and do not react.
    EXPECT_TRUE(t.g->item(3, 1)->text().isEmpty());
    t.clicca(3, 1);
    EXPECT_FALSE(t.c.getNumero(21));
    const int prima = t.eventi;
    EXPECT_TRUE(t.c.setNumsbyStr(QStringLiteral("1.2")));
    EXPECT_EQ(t.c.getStrNums(), QStringLiteral("01.02"));
    EXPECT_FALSE(t.c.setNumsbyStr(QStringLiteral("1.x")));
    EXPECT_EQ(t.c.getStrNums(), QStringLiteral("01.02"));
    EXPECT_EQ(amb.messaggi.size(), 1);
    EXPECT_TRUE(t.c.setNumsbyStr(QString()));
    EXPECT_EQ(t.c.contaSel(), 0);
    EXPECT_EQ(t.eventi, prima); // the text reading raises nothing
}

TEST(ctlNumSel, EventsOfTheCodeDrivenChanges)
{
    Griglia t;
    t.c.setNumero(7, true, true);
    EXPECT_EQ(t.eventi, 0);
    t.c.setNumero(8, true);
    EXPECT_EQ(t.eventi, 1);
    t.c.selTutti();
    EXPECT_EQ(t.eventi, 2);
    EXPECT_EQ(t.c.contaSel(), 90);
    t.c.Reset();
    t.c.setGioco(4);
    EXPECT_EQ(t.eventi, 2);
    EXPECT_EQ(t.c.contaSel(), 0);
}

TEST(ctlNumSel, NinetyFlagsWrittenSilentlyReadBack)
{
    // The search-parameters dialog writes its 90 flags without events and reads them back.
    Griglia t;
    for (int i = 1; i <= 90; ++i)
        t.c.setNumero(i, i % 3 == 0, true);
    EXPECT_EQ(t.eventi, 0);
    EXPECT_EQ(t.c.contaSel(), 30);
    for (int i = 1; i <= 90; ++i)
        EXPECT_EQ(t.c.getNumero(i), i % 3 == 0) << i;
    EXPECT_EQ(t.c.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("30"));
}

TEST(ctlNumSel, MarkersTurnGreenOnCompleteRowsAndColumns)
{
    Griglia t;
    for (int n = 81; n <= 90; ++n)
        t.c.setNumero(n, true, true);
    EXPECT_EQ(t.fondo(9, 0), QColor(0, 255, 0));
    EXPECT_NE(t.fondo(8, 0), QColor(0, 255, 0));
    EXPECT_NE(t.fondo(0, 1), QColor(0, 255, 0));
    for (int n = 1; n <= 71; n += 10)
        t.c.setNumero(n, true, true);
    EXPECT_EQ(t.fondo(0, 1), QColor(0, 255, 0));
    t.c.setNumero(85, false, true);
    EXPECT_NE(t.fondo(9, 0), QColor(0, 255, 0));
    Prove::fotografa(&t.c, QStringLiteral("ctlNumSel"));
}

TEST(ctlNumSel, SetdimSizesCellsButNotTheHeaders)
{
    Griglia t;
    const int w0 = t.g->columnWidth(0);
    const int h0 = t.g->rowHeight(0);
    t.c.setdim(12, 450, 360);
    EXPECT_EQ(t.g->columnWidth(5), 30);
    EXPECT_EQ(t.g->rowHeight(5), 24);
    EXPECT_EQ(t.g->columnWidth(0), w0);
    EXPECT_EQ(t.g->rowHeight(0), h0);
    EXPECT_EQ(t.g->item(1, 1)->font().pointSizeF(), 12.0);
    EXPECT_TRUE(t.g->isVisible());
}

} // namespace ctlnumsel_test
