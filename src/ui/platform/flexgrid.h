// The flexible grid of every result window: fixed rows and columns that stay in place,
// cell colours, bold, pictures, merged equal neighbours, TAB-separated rows (AddItem),
// sorting, the selection as text (Clip) and the title lines (Tag). One QTableView over
// its own model; the cells live in a GridSnapshot that exports and printing read directly.
// Sizes are in twips, colours 0x00BBGGRR (0 = not set), rows and columns count from 0.
#pragma once

#include <platform/gridsnapshot.h>

#include <QPixmap>
#include <QTableView>

#include <cstdint>
#include <map>
#include <vector>

class FlexGridModel;

class FlexGrid : public QTableView
{
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // Size and fixed part.
    [[nodiscard]] int Rows() const;
    [[nodiscard]] int Cols() const;
    void setRows(int n);
    void setCols(int n);
    [[nodiscard]] int FixedRows() const;
    [[nodiscard]] int FixedCols() const;
    // Refused (false, unchanged) when no scrollable row (column) would remain.
    bool setFixedRows(int n);
    bool setFixedCols(int n);

    // Current cell, on which the Cell* members act. Setting it collapses the selection.
    [[nodiscard]] int Row() const { return m_row; }
    [[nodiscard]] int Col() const { return m_col; }
    bool setRow(int r);
    bool setCol(int c);
    // The other corner of the selected range.
    [[nodiscard]] int RowSel() const { return m_rowSel; }
    [[nodiscard]] int ColSel() const { return m_colSel; }
    void setRowSel(int r);
    void setColSel(int c);

    [[nodiscard]] QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString &text);
    // Text of the current cell.
    [[nodiscard]] QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }

    // Widths and heights in twips; -1 restores the default.
    [[nodiscard]] int ColWidth(int c) const;
    void setColWidth(int c, int twips);
    [[nodiscard]] int RowHeight(int r) const;
    void setRowHeight(int r, int twips);
    // 0..8 (column = value mod 3 vertical, value / 3 horizontal) or 9 general.
    [[nodiscard]] int ColAlignment(int c) const;
    void setColAlignment(int c, int value);

    // Current-cell format; colours 0x00BBGGRR, 0 = not set.
    [[nodiscard]] std::uint32_t CellBackColor() const;
    [[nodiscard]] std::uint32_t CellForeColor() const;
    [[nodiscard]] bool CellFontBold() const;
    void setCellBackColor(std::uint32_t colour);
    void setCellForeColor(std::uint32_t colour);
    void setCellFontBold(bool bold);
    [[nodiscard]] QPixmap CellPicture() const;
    void setCellPicture(const QPixmap &picture);
    [[nodiscard]] int CellPictureAlignment() const { return m_pictureAlignment; }
    void setCellPictureAlignment(int a) { m_pictureAlignment = a; }

    // Merging of equal neighbours (0 never, 1 free, 2 rows, 3 columns, 4 both).
    [[nodiscard]] int MergeCells() const;
    void setMergeCells(int mode);
    [[nodiscard]] bool MergeRow(int r) const;
    [[nodiscard]] bool MergeCol(int c) const;
    void setMergeRow(int r, bool on);
    void setMergeCol(int c, bool on);

    // Appends a row of TAB-separated cells (at index when given).
    void AddItem(const QString &line, int index = -1);
    void RemoveItem(int index);
    // Empties texts, colours, bold and pictures; the size stays.
    void Clear();
    // Sorts rows Row..RowSel by column Col (the grid's Sort values 1..8).
    void setSort(int mode);
    // Sorts the data rows by a column.
    void sortDataRows(int col, GridSnapshot::Ordine ordine);
    // The selected range as text: TAB between cells, CR between rows.
    [[nodiscard]] QString Clip() const;

    [[nodiscard]] QString Tag() const;
    void setTag(const QString &tag);

    // Colour of the area beyond the cells (0x00BBGGRR).
    [[nodiscard]] std::uint32_t BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(std::uint32_t colour);
    void setWordWrap(bool on);
    void setGridLines(bool on) { setShowGrid(on); }

    // Current cell geometry in twips, relative to the grid.
    [[nodiscard]] int CellLeft() const;
    [[nodiscard]] int CellTop() const;
    [[nodiscard]] int CellWidth() const;
    [[nodiscard]] int CellHeight() const;
    // Cell under the mouse at the last press or move (-1 outside the cells).
    [[nodiscard]] int MouseRow() const { return m_mouseRow; }
    [[nodiscard]] int MouseCol() const { return m_mouseCol; }

    // The content for exports and printing (up to date, no display needed).
    [[nodiscard]] const GridSnapshot &snapshot() const;
    // Replaces the whole content (cells, formats, merges, Tag) at once; the current cell
    // goes back to the first one.
    void setSnapshot(const GridSnapshot &contenuto);
    // Publishes pending changes to the display now (otherwise done at the next event turn).
    void Refresh();

    // Hands the cell under a point (grid coordinates) back; -1 when none.
    [[nodiscard]] QModelIndex cellAt(const QPoint &gridPos) const;
    // Scrolls as the table does, then on until the cell lies clear of the fixed rows and
    // columns that cover the top and left of the view; the current cell set from code
    // (Row, Col) scrolls nothing, nor does showing the grid.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

signals:
    // button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x, y in twips.
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void DblClick();
    void EnterCell();
    void LeaveCell();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void changed(bool structural = false);
    void onStructureChanged();
    void applySpans();
    void layOverlays();
    void applyColWidth(int c);
    void applyRowHeights();
    // Moves the heights of the rows from `from` on by `by` rows (a row inserted or removed).
    void shiftRowHeights(int from, int by);
    void syncCurrent();
    [[nodiscard]] QList<QTableView *> views() const;
    [[nodiscard]] int defaultRowHeightPx() const;
    // The widest text of each column in pixels, with the cell's margins.
    [[nodiscard]] std::vector<int> larghezzeTesti() const;
    // Widens the columns whose texts changed width; true when one changed.
    bool allargaAiTesti();
    // Asks the window that holds the shown grid to grow until every column shows.
    void chiediSpazio();

    FlexGridModel *m_model = nullptr;
    QTableView *m_top = nullptr;    // fixed rows
    QTableView *m_left = nullptr;   // fixed columns
    QTableView *m_corner = nullptr; // both
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    int m_pictureAlignment = 0;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    bool m_syncing = false;
    bool m_mostrando = false; // handling the show event
    bool m_spansDirty = false;
    std::uint32_t m_backColorBkg = 0x808080;
    std::vector<int> m_colWidth;              // twips, -1 default
    std::vector<int> m_larghezzaTesti;        // pixels, the widest text of each column
    std::map<int, int> m_rowHeights; // twips of the rows with a height of their own
};
