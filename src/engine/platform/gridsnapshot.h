// The content of a result grid without its widget: texts, fixed rows and columns, merge
// flags, per-cell bold and colours, and the title lines (Tag). The grid widget keeps its
// cells in one of these, so the exports and the print engine read it without a display.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class GridSnapshot
{
public:
    // Texts made when a cell is first read: a table whose texts cost far more than its figures
    // (thousands of long rows) writes only the cells that are shown, printed or exported.
    // A source is read-only and may be shared by copies of the snapshot.
    class CellSource
    {
    public:
        virtual ~CellSource() = default;
        // The text of cell (r, c), r being the row it had when the source was set.
        [[nodiscard]] virtual QString text(int r, int c) const = 0;
    };

    // How data rows are compared by sortRows (the grid's Sort values 1..8).
    enum class Ordine {
        GenericoCrescente = 1,    // numbers as numbers when both are numeric, else text
        GenericoDecrescente = 2,
        NumericoCrescente = 3,    // both read as numbers (a text that is not one counts 0)
        NumericoDecrescente = 4,
        TestoCrescente = 5,       // text, ignoring case
        TestoDecrescente = 6,
        TestoEsattoCrescente = 7, // text, case-sensitive
        TestoEsattoDecrescente = 8,
    };

    // Ways equal neighbours are merged (the grid's MergeCells values).
    enum MergeMode { MergeNever = 0, MergeFree = 1, MergeRestrictRows = 2,
                     MergeRestrictColumns = 3, MergeRestrictAll = 4 };

    GridSnapshot() = default;
    GridSnapshot(int rows, int cols) { resize(rows, cols); }

    [[nodiscard]] int rows() const { return m_rows; }
    [[nodiscard]] int cols() const { return m_cols; }
    // Changes the size, keeping the cells that stay inside it; fixed counts are clamped.
    void resize(int rows, int cols);
    void setRows(int rows) { resize(rows, m_cols); }
    void setCols(int cols) { resize(m_rows, cols); }

    [[nodiscard]] int fixedRows() const { return m_fixedRows; }
    [[nodiscard]] int fixedCols() const { return m_fixedCols; }
    // The grid refuses a fixed count that leaves no scrollable row (column): false then.
    bool setFixedRows(int n);
    bool setFixedCols(int n);

    [[nodiscard]] bool isValidCell(int r, int c) const
    {
        return r >= 0 && c >= 0 && r < m_rows && c < m_cols;
    }
    // Cell text; empty outside the grid.
    [[nodiscard]] QString text(int r, int c) const;
    [[nodiscard]] const QString &textRef(int r, int c) const
    {
        const std::size_t i = idx(r, c);
        if (!m_deferred.empty() && m_deferred[i])
            realize(i);
        return m_text[i];
    }
    // Writes a cell; ignored outside the grid.
    void setText(int r, int c, const QString &t);

    // The cells of rows first..last take their texts from `source` when first read (a cell
    // written afterwards keeps what was written). Moving or removing rows, inserting one and
    // changing the column count make every pending text first. Reading a pending cell writes
    // it: a snapshot with a source is read by one thread at a time (copies are independent).
    void setCellSource(std::shared_ptr<const CellSource> source, int first, int last);
    // Makes every pending text now.
    void realizeAll();

    // Background and text colours as 0x00BBGGRR; 0 means "not set".
    [[nodiscard]] std::uint32_t backColor(int r, int c) const;
    [[nodiscard]] std::uint32_t foreColor(int r, int c) const;
    [[nodiscard]] bool bold(int r, int c) const;
    void setBackColor(int r, int c, std::uint32_t colour);
    void setForeColor(int r, int c, std::uint32_t colour);
    void setBold(int r, int c, bool bold);
    // True when any cell carries a colour or bold (lets readers skip the lookups).
    [[nodiscard]] bool hasFormats() const { return !m_fmt.empty(); }

    [[nodiscard]] int mergeCells() const { return m_mergeCells; }
    void setMergeCells(int mode) { m_mergeCells = mode; }
    [[nodiscard]] bool mergeRow(int r) const;
    [[nodiscard]] bool mergeCol(int c) const;
    void setMergeRow(int r, bool on);
    void setMergeCol(int c, bool on);
    // The horizontal run of equal texts starting at (r, c) when row r merges: the count of
    // columns it spans (1 when it does not merge). Empty cells never merge.
    [[nodiscard]] int spanRight(int r, int c) const;
    // The vertical run of equal texts starting at (r, c) when column c merges.
    [[nodiscard]] int spanDown(int r, int c) const;
    // Whether (r, c) merges with (r, c + 1), and with (r + 1, c), under the merge mode:
    // restricted rows need the cells above merged too, restricted columns the cells on the left.
    [[nodiscard]] bool mergesRight(int r, int c) const;
    [[nodiscard]] bool mergesDown(int r, int c) const;

    // Title lines of the table, CR LF separated; the first is the title.
    [[nodiscard]] const QString &tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    [[nodiscard]] QStringList tagLines() const;

    // Appends a row made of the TAB-separated cells of a line (AddItem); extra cells are
    // dropped. At index >= 0 the row is inserted there instead.
    void addItem(const QString &line, int index = -1);
    // Removes one row (RemoveItem).
    void removeItem(int index);
    // Empties every text (and, with formats, every colour and bold flag); size stays.
    void clear(bool formats = true);

    // Sorts rows first..last (inclusive) by column col; whole rows move, formats with them.
    // The sort is stable, so equal keys keep their order.
    void sortRows(int first, int last, int col, Ordine ordine);
    // Sorts the data rows (below the fixed rows).
    void sortDataRows(int col, Ordine ordine) { sortRows(m_fixedRows, m_rows - 1, col, ordine); }

    // The cells r1..r2 x c1..c2 as text: TAB between cells, CR between rows (Clip).
    [[nodiscard]] QString clip(int r1, int c1, int r2, int c2) const;

    // Number reading used by the sorts: "." or "," as decimal separator, blanks allowed;
    // *ok false (result 0) when the text is not a number.
    [[nodiscard]] static double numero(const QString &t, bool *ok = nullptr);

private:
    struct Format
    {
        std::uint32_t back = 0;
        std::uint32_t fore = 0;
        bool bold = false;
    };

    [[nodiscard]] std::size_t idx(int r, int c) const
    {
        return std::size_t(r) * std::size_t(m_cols) + std::size_t(c);
    }
    Format *formatFor(int r, int c);
    void realize(std::size_t i) const;
    [[nodiscard]] const Format *formatAt(int r, int c) const;

    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_mergeCells = MergeNever;
    // Mutable for the cells made on first read.
    mutable std::vector<QString> m_text;
    // Cells still to be made by m_source (same layout as m_text; empty when none).
    mutable std::vector<bool> m_deferred;
    std::shared_ptr<const CellSource> m_source;
    // Allocated at the first colour or bold; same layout as m_text.
    std::vector<Format> m_fmt;
    std::vector<bool> m_mergeRow;
    std::vector<bool> m_mergeCol;
    QString m_tag;
};
