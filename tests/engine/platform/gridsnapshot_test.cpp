// The grid content model: size changes, AddItem, merges, formats, sorting and Clip.
#include "support/qtprinters.h"

#include <platform/gridsnapshot.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace gridsnapshot_test {

QStringList column(const GridSnapshot &g, int c)
{
    QStringList out;
    for (int r = 0; r < g.rows(); ++r)
        out << g.text(r, c);
    return out;
}

TEST(GridSnapshotTest, ResizeKeepsCellsAndFormatsInside)
{
    GridSnapshot g(3, 3);
    g.setText(1, 1, QStringLiteral("x"));
    g.setText(2, 2, QStringLiteral("gone"));
    g.setBackColor(1, 1, 0x00FF00);
    g.setBold(0, 1, true);
    g.resize(4, 2);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("x"));
    EXPECT_EQ(g.backColor(1, 1), 0x00FF00u);
    EXPECT_TRUE(g.bold(0, 1));
    EXPECT_EQ(g.text(2, 2), QString());
    g.resize(4, 3);
    EXPECT_EQ(g.text(2, 2), QString()) << "a column cut off does not come back";
    EXPECT_EQ(g.text(9, 9), QString()) << "outside the grid reads empty";
    g.setText(9, 9, QStringLiteral("ignored"));
    EXPECT_EQ(g.backColor(0, 0), 0u) << "0 means not set";
}

TEST(GridSnapshotTest, FixedRowsMustLeaveOneScrollableRow)
{
    GridSnapshot g(5, 3);
    EXPECT_TRUE(g.setFixedRows(4));
    EXPECT_FALSE(g.setFixedRows(5));
    EXPECT_EQ(g.fixedRows(), 4);
    g.setRows(2);
    EXPECT_EQ(g.fixedRows(), 2) << "shrinking may leave the fixed rows alone";
    g.setRows(1);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_FALSE(g.setFixedCols(3));
    EXPECT_TRUE(g.setFixedCols(2));
}

TEST(GridSnapshotTest, AddItemSplitsAtTabsAndInsertsAtIndex)
{
    GridSnapshot g(1, 3);
    g.setText(0, 0, QStringLiteral("H"));
    g.addItem(QStringLiteral("a\tb\tc\textra"));
    g.addItem(QStringLiteral("only"));
    g.addItem(QStringLiteral("mid\t\tz"), 1);
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(column(g, 0), (QStringList{"H", "mid", "a", "only"}));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("z"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("c"));
    EXPECT_EQ(g.text(3, 1), QString());
    g.removeItem(1);
    EXPECT_EQ(column(g, 0), (QStringList{"H", "a", "only"}));
}

TEST(GridSnapshotTest, MergeSpansFollowFlagsAndMode)
{
    GridSnapshot g(4, 4);
    const QStringList row0{"N", "Ritardi", "Ritardi", "Frequenze"};
    for (int c = 0; c < 4; ++c)
        g.setText(0, c, row0[c]);
    g.setMergeRow(0, true);
    EXPECT_EQ(g.spanRight(0, 1), 1) << "no merging while MergeCells is 0";
    g.setMergeCells(GridSnapshot::MergeRestrictRows);
    EXPECT_EQ(g.spanRight(0, 1), 2);
    EXPECT_EQ(g.spanRight(0, 3), 1);
    EXPECT_EQ(g.spanRight(1, 0), 1) << "row 1 does not merge";
    for (int r = 1; r < 4; ++r)
        g.setText(r, 0, r < 3 ? QStringLiteral("5") : QStringLiteral("7"));
    g.setMergeCol(0, true);
    EXPECT_EQ(g.spanDown(1, 0), 2);
    EXPECT_EQ(g.spanDown(3, 0), 1);
    EXPECT_EQ(g.spanRight(1, 1), 1) << "empty cells never merge";
}

TEST(GridSnapshotTest, RestrictedModesFollowTheGroupsAboveAndOnTheLeft)
{
    // Two header rows: the second row's "Rit" cells straddle the first row's groups.
    GridSnapshot g(4, 4);
    const QStringList row0{"Bari", "Bari", "Cagliari", "Cagliari"};
    const QStringList row1{"Fre", "Rit", "Rit", "Fre"};
    for (int c = 0; c < 4; ++c) {
        g.setText(0, c, row0[c]);
        g.setText(1, c, row1[c]);
    }
    g.setMergeRow(0, true);
    g.setMergeRow(1, true);
    g.setMergeCells(GridSnapshot::MergeFree);
    EXPECT_EQ(g.spanRight(1, 1), 2) << "free merging joins across the groups";
    g.setMergeCells(GridSnapshot::MergeRestrictRows);
    EXPECT_EQ(g.spanRight(0, 0), 2);
    EXPECT_EQ(g.spanRight(1, 1), 1) << "restricted rows keep to the groups above";
    g.setMergeCells(GridSnapshot::MergeRestrictColumns);
    EXPECT_EQ(g.spanRight(1, 1), 2) << "rows merge freely when only columns are restricted";
    // Columns: column 1 merges down only where column 0 merges.
    GridSnapshot v(3, 2);
    const QStringList col0{"A", "A", "B"};
    for (int r = 0; r < 3; ++r) {
        v.setText(r, 0, col0[r]);
        v.setText(r, 1, QStringLiteral("x"));
    }
    v.setMergeCol(0, true);
    v.setMergeCol(1, true);
    v.setMergeCells(GridSnapshot::MergeFree);
    EXPECT_EQ(v.spanDown(0, 1), 3);
    v.setMergeCells(GridSnapshot::MergeRestrictAll);
    EXPECT_EQ(v.spanDown(0, 0), 2);
    EXPECT_EQ(v.spanDown(0, 1), 2) << "restricted columns keep to the groups on the left";
    EXPECT_EQ(v.spanDown(2, 1), 1);
}

struct SortCase
{
    GridSnapshot::Ordine ordine;
    QStringList input;
    QStringList expected;
};

class GridSnapshotSort : public ::testing::TestWithParam<SortCase>
{
};

TEST_P(GridSnapshotSort, SortsDataRowsBelowTheHeader)
{
    const SortCase &k = GetParam();
    GridSnapshot g(1, 2);
    g.setText(0, 0, QStringLiteral("Head"));
    g.setText(0, 1, QStringLiteral("rHead"));
    for (const QString &t : k.input)
        g.addItem(t + QStringLiteral("\tr") + t);
    ASSERT_TRUE(g.setFixedRows(1));
    g.sortDataRows(0, k.ordine);
    QStringList got = column(g, 0);
    EXPECT_EQ(got.takeFirst(), QStringLiteral("Head"));
    EXPECT_EQ(got, k.expected);
    for (int r = 1; r < g.rows(); ++r)
        EXPECT_EQ(g.text(r, 1), QStringLiteral("r") + g.text(r, 0)) << "whole rows move";
}

using O = GridSnapshot::Ordine;
INSTANTIATE_TEST_SUITE_P(
    Ordini, GridSnapshotSort,
    ::testing::Values(
        SortCase{O::NumericoDecrescente, {"5", "12", "2,5", "100"}, {"100", "12", "5", "2,5"}},
        SortCase{O::NumericoCrescente, {"5", "12", "x", "100"}, {"x", "5", "12", "100"}},
        SortCase{O::GenericoCrescente, {"10", "9", "b", "A"}, {"9", "10", "A", "b"}},
        SortCase{O::GenericoDecrescente, {"10", "9", "b", "A"}, {"b", "A", "10", "9"}},
        SortCase{O::TestoCrescente, {"10", "9", "b", "A"}, {"10", "9", "A", "b"}},
        SortCase{O::TestoEsattoCrescente, {"b", "a", "B"}, {"B", "a", "b"}}));

TEST(GridSnapshotTest, SortMovesFormatsWithRowsAndIsStable)
{
    GridSnapshot g(4, 2);
    g.setFixedRows(1);
    g.setText(1, 0, QStringLiteral("1"));
    g.setText(1, 1, QStringLiteral("first"));
    g.setText(2, 0, QStringLiteral("3"));
    g.setText(3, 0, QStringLiteral("1"));
    g.setText(3, 1, QStringLiteral("second"));
    g.setBackColor(2, 1, 0x0000FF);
    g.sortDataRows(0, O::NumericoDecrescente);
    EXPECT_EQ(g.text(1, 0), QStringLiteral("3"));
    EXPECT_EQ(g.backColor(1, 1), 0x0000FFu);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("first"));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("second"));
}

TEST(GridSnapshotTest, ClipJoinsCellsWithTabsAndRowsWithCr)
{
    GridSnapshot g(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.setText(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    EXPECT_EQ(g.clip(2, 2, 1, 1), QStringLiteral("11\t12\r21\t22"));
    EXPECT_EQ(g.clip(0, 0, 0, 0), QStringLiteral("00"));
}

TEST(GridSnapshotTest, TagLinesSplitAtCrLf)
{
    GridSnapshot g;
    g.setTag(QStringLiteral("Titolo\r\nSotto"));
    EXPECT_EQ(g.tagLines(), (QStringList{"Titolo", "Sotto"}));
}

// Cells made on first read: "r.c" of the row the source was given, counting the texts made.
struct Contatore : GridSnapshot::CellSource
{
    mutable std::atomic<int> fatti{0};
    QString text(int r, int c) const override
    {
        ++fatti;
        return QStringLiteral("%1.%2").arg(r).arg(c);
    }
};

TEST(GridSnapshotTest, DeferredCellsAreMadeOnceWhenReadAndWrittenCellsWin)
{
    GridSnapshot g(4, 3);
    g.setText(0, 0, QStringLiteral("head"));
    const auto sorgente = std::make_shared<Contatore>();
    g.setCellSource(sorgente, 1, 2);
    g.setText(2, 1, QStringLiteral("mine"));
    EXPECT_EQ(sorgente->fatti, 0);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("1.2"));
    EXPECT_EQ(g.textRef(1, 2), QStringLiteral("1.2"));
    EXPECT_EQ(sorgente->fatti, 1);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("mine"));
    EXPECT_EQ(g.text(0, 0), QStringLiteral("head"));
    EXPECT_EQ(g.text(3, 0), QString()); // outside the rows given
    EXPECT_EQ(sorgente->fatti, 1);
    // A copy reads on its own; the original still makes its own texts.
    const GridSnapshot copia = g;
    EXPECT_EQ(copia.clip(1, 0, 2, 2), QStringLiteral("1.0\t1.1\t1.2\r2.0\tmine\t2.2"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("2.2"));
    EXPECT_EQ(sorgente->fatti, 6);
}

TEST(GridSnapshotTest, MovingRowsMakesTheDeferredTextsOfTheirFirstPlace)
{
    const auto fatto = [](void (*cambia)(GridSnapshot &), const QStringList &atteso) {
        GridSnapshot g(4, 2);
        g.setFixedRows(1);
        g.setCellSource(std::make_shared<Contatore>(), 1, 3);
        g.setBackColor(3, 0, 0xFF);
        cambia(g);
        EXPECT_EQ(column(g, 0), atteso);
    };
    fatto([](GridSnapshot &g) { g.sortDataRows(0, GridSnapshot::Ordine::TestoDecrescente); }, {"", "3.0", "2.0", "1.0"});
    fatto([](GridSnapshot &g) { g.addItem(QStringLiteral("new\tx"), 1); }, {"", "new", "1.0", "2.0", "3.0"});
    fatto([](GridSnapshot &g) { g.removeItem(1); }, {"", "2.0", "3.0"});
    fatto([](GridSnapshot &g) { g.setCols(3); }, {"", "1.0", "2.0", "3.0"});
    fatto([](GridSnapshot &g) { g.setRows(6); }, {"", "1.0", "2.0", "3.0", "", ""});
    fatto([](GridSnapshot &g) { g.setRows(2); }, {"", "1.0"});
    fatto([](GridSnapshot &g) { g.clear(); }, {"", "", "", ""});
    // The format moved with its row under the sort.
    GridSnapshot g(4, 2);
    g.setFixedRows(1);
    g.setCellSource(std::make_shared<Contatore>(), 1, 3);
    g.setBackColor(3, 0, 0xFF);
    g.sortDataRows(0, GridSnapshot::Ordine::TestoDecrescente);
    EXPECT_EQ(g.backColor(1, 0), 0xFFu);
}

} // namespace gridsnapshot_test
