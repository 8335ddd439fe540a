// The grid control: content model through the widget, fixed part, spans, mouse, Clip.
#include "support/eventiprova.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"

#include <platform/flexgrid.h>
#include <platform/twips.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace flexgrid_test {

using namespace EventiProva;

TEST(FlexGridTest, CellsAndFormatsGoToTheSnapshot)
{
    FlexGrid g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    g.setCols(3);
    g.setRows(4);
    EXPECT_FALSE(g.setFixedRows(4)) << "no scrollable row would remain";
    EXPECT_TRUE(g.setFixedRows(2));
    g.setTextMatrix(2, 1, QStringLiteral("x"));
    ASSERT_TRUE(g.setRow(2));
    ASSERT_TRUE(g.setCol(1));
    EXPECT_FALSE(g.setRow(4));
    g.setCellBackColor(0x0000FF);
    g.setCellFontBold(true);
    EXPECT_EQ(g.Text(), QStringLiteral("x"));
    const GridSnapshot &s = g.snapshot();
    EXPECT_EQ(s.text(2, 1), QStringLiteral("x"));
    EXPECT_EQ(s.backColor(2, 1), 0x0000FFu);
    EXPECT_TRUE(s.bold(2, 1));
    EXPECT_EQ(s.fixedRows(), 2);
    g.setTag(QStringLiteral("Titolo\r\nRiga 2"));
    EXPECT_EQ(s.tagLines().size(), 2);
    g.AddItem(QStringLiteral("a\tb\tc"));
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(4, 2), QStringLiteral("c"));
    g.Clear();
    EXPECT_EQ(g.TextMatrix(4, 2), QString());
    EXPECT_EQ(g.snapshot().backColor(2, 1), 0u);
    EXPECT_EQ(g.Rows(), 5);
}

TEST(FlexGridTest, WidthsAreTwipsAndSurviveResizes)
{
    FlexGrid g;
    g.setCols(3);
    g.setColWidth(1, 1500);
    g.setRows(50);
    g.show();
    settle();
    EXPECT_EQ(g.ColWidth(1), 1500);
    EXPECT_EQ(g.columnWidth(1), Twips::toPixelsX(1500)) << "kept after the rows changed";
    g.setColWidth(2, 0);
    EXPECT_TRUE(g.isColumnHidden(2));
}

// A column never given a width reports the width it is shown with, from the first moment:
// a grid filled in one go and measured before it is laid out (to widen a column that its
// caption outgrows) reads the same width as later.
TEST(FlexGridTest, AColumnWithoutAWidthReportsTheWidthItShows)
{
    FlexGrid g;
    GridSnapshot s(3, 4);
    s.setFixedRows(1);
    g.setSnapshot(s);
    const int prima = g.ColWidth(2);
    g.show();
    settle();
    EXPECT_EQ(g.ColWidth(2), prima);
    EXPECT_EQ(Twips::toPixelsX(prima), g.columnWidth(2));
}

// A row's own height goes with the row: rows cut off by fewer Rows and added back, as a
// details grid refilled for another item, start at the default height; a row removed or
// inserted moves the heights below it.
TEST(FlexGridTest, RowHeightsGoWithTheirRows)
{
    FlexGrid g;
    g.setCols(2);
    g.setRows(8);
    g.show();
    settle();
    const int normale = g.RowHeight(1);
    const int pxNormale = g.rowHeight(1);
    const int alta = normale * 3;
    struct Caso
    {
        const char *nome;
        std::function<void(FlexGrid &)> passo;
        std::vector<int> alte; // the rows left with the tall height
    };
    const std::vector<Caso> casi = {
        {"fewer rows, then added back", [](FlexGrid &f) { f.setRows(2); while (f.Rows() < 8) f.AddItem(QStringLiteral("x\ty")); }, {}},
        {"row 2 removed", [](FlexGrid &f) { f.RemoveItem(2); f.AddItem(QStringLiteral("x")); }, {3, 5}},
        {"row inserted at 1", [](FlexGrid &f) { f.AddItem(QStringLiteral("x"), 1); f.setRows(8); }, {5, 7}},
        {"a shorter content, then rows added", [](FlexGrid &f) { f.setSnapshot(GridSnapshot(5, 2)); f.setRows(8); }, {4}},
    };
    for (const Caso &c : casi) {
        for (int r = 0; r < g.Rows(); ++r)
            g.setRowHeight(r, -1);
        for (int r : {4, 6})
            g.setRowHeight(r, alta);
        c.passo(g);
        settle();
        ASSERT_EQ(g.Rows(), 8) << c.nome;
        for (int r = 0; r < g.Rows(); ++r) {
            const bool tall = std::find(c.alte.begin(), c.alte.end(), r) != c.alte.end();
            EXPECT_EQ(g.RowHeight(r), tall ? alta : normale) << c.nome << ", row " << r;
            EXPECT_EQ(g.rowHeight(r), tall ? Twips::toPixelsY(alta) : pxNormale) << c.nome << ", row " << r;
        }
    }
}

TEST(FlexGridTest, ClipAndSortUseTheSelectedRange)
{
    FlexGrid g;
    g.setCols(2);
    g.setRows(1);
    g.setTextMatrix(0, 0, QStringLiteral("N"));
    for (const char *t : {"5\ta", "17\tb", "9\tc"})
        g.AddItem(QString::fromLatin1(t));
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRow(1);
    g.setCol(0);
    g.setRowSel(3);
    g.setColSel(1);
    EXPECT_EQ(g.Clip(), QStringLiteral("5\ta\r17\tb\r9\tc"));
    g.setSort(4); // numeric descending over rows 1..3 by column 0
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("b"));
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("a"));
}

TEST(FlexGridTest, MouseOnTheFixedRowReportsItsCell)
{
    FlexGrid g;
    g.resize(400, 300);
    g.setCols(4);
    g.setRows(200);
    g.setFixedCols(0);
    g.setTextMatrix(0, 2, QStringLiteral("Rit"));
    g.show();
    settle();
    settle();
    g.verticalScrollBar()->setValue(50); // the fixed row stays on top
    settle();
    int button = 0;
    QObject::connect(&g, &FlexGrid::MouseDown, [&](int b, int, double, double) { button = b; });
    const int x = g.columnViewportPosition(2) + 5;
    QWidget *target = g.childAt(g.viewport()->pos() + QPoint(x, 3));
    ASSERT_NE(target, nullptr);
    mousePress(target, Qt::LeftButton, target->mapFrom(&g, g.viewport()->pos() + QPoint(x, 3)));
    EXPECT_EQ(button, 1);
    EXPECT_EQ(g.MouseRow(), 0);
    EXPECT_EQ(g.MouseCol(), 2);
    Fotografie::salva(g.grab(), QStringLiteral("res_flexgrid_scrolled.png"));
    EXPECT_EQ(g.Row(), 0) << "a press on a fixed cell makes it current";
    EXPECT_EQ(g.Col(), 2);
}

TEST(FlexGridTest, MergedHeaderAndColoursLookRight)
{
    FlexGrid g;
    g.resize(520, 260);
    g.setCols(5);
    g.setRows(2);
    g.setFixedCols(1);
    const QStringList h0{"", "Pres. Posizioni", "Pres. Posizioni", "Max", "Max"};
    const QStringList h1{"Num", "1^", "2^", "Pos", "Pre"};
    for (int c = 0; c < 5; ++c) {
        g.setTextMatrix(0, c, h0[c]);
        g.setTextMatrix(1, c, h1[c]);
    }
    g.setMergeCells(2);
    g.setMergeRow(0, true);
    for (int n = 1; n <= 30; ++n)
        g.AddItem(QStringLiteral("%1\t%2\t%3\t%4\t%5").arg(n).arg(n % 4).arg(n % 3).arg(n % 5).arg(n % 7));
    ASSERT_TRUE(g.setFixedRows(2));
    for (int r = 2; r < g.Rows(); ++r) {
        g.setRow(r);
        g.setCol(1);
        g.setCellBackColor(0xE9F4C8);
    }
    g.setRow(5);
    g.setCol(3);
    g.setCellFontBold(true);
    g.setCellForeColor(0x0000FF);
    g.show();
    settle();
    settle();
    EXPECT_EQ(g.columnSpan(0, 1), 2);
    EXPECT_EQ(g.columnSpan(0, 3), 2);
    EXPECT_EQ(g.columnSpan(1, 1), 1);
    g.setTextMatrix(0, 4, QStringLiteral("Altro"));
    settle();
    EXPECT_EQ(g.columnSpan(0, 3), 1) << "spans follow the texts after the event turn";
    const QImage img = g.grab().toImage();
    Fotografie::salva(img, QStringLiteral("res_flexgrid.png"));
}

} // namespace flexgrid_test
