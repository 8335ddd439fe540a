#include "gridsnapshot.h"

#include <algorithm>
#include <numeric>

void GridSnapshot::resize(int rows, int cols)
{
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    if (rows == m_rows && cols == m_cols)
        return;
    if (cols != m_cols)
        realizeAll();
    if (cols == m_cols) {
        m_text.resize(std::size_t(rows) * std::size_t(cols));
        if (!m_deferred.empty())
            m_deferred.resize(m_text.size(), false);
        if (!m_fmt.empty())
            m_fmt.resize(m_text.size());
    } else {
        std::vector<QString> text(std::size_t(rows) * std::size_t(cols));
        std::vector<Format> fmt(m_fmt.empty() ? 0 : text.size());
        const int keepR = std::min(rows, m_rows);
        const int keepC = std::min(cols, m_cols);
        for (int r = 0; r < keepR; ++r) {
            for (int c = 0; c < keepC; ++c) {
                const std::size_t to = std::size_t(r) * std::size_t(cols) + std::size_t(c);
                text[to] = std::move(m_text[idx(r, c)]);
                if (!fmt.empty())
                    fmt[to] = m_fmt[idx(r, c)];
            }
        }
        m_text = std::move(text);
        m_fmt = std::move(fmt);
    }
    m_rows = rows;
    m_cols = cols;
    m_mergeRow.resize(std::size_t(rows), false);
    m_mergeCol.resize(std::size_t(cols), false);
    // A grid may shrink to its fixed rows alone (a table with no data row yet).
    m_fixedRows = std::min(m_fixedRows, rows);
    m_fixedCols = std::min(m_fixedCols, cols);
}

bool GridSnapshot::setFixedRows(int n)
{
    if (n < 0 || (n > 0 && n > m_rows - 1))
        return false;
    m_fixedRows = n;
    return true;
}

bool GridSnapshot::setFixedCols(int n)
{
    if (n < 0 || (n > 0 && n > m_cols - 1))
        return false;
    m_fixedCols = n;
    return true;
}

QString GridSnapshot::text(int r, int c) const
{
    return isValidCell(r, c) ? textRef(r, c) : QString();
}

void GridSnapshot::setText(int r, int c, const QString &t)
{
    // Copied and moved in: both are inline, where the copy assignment is a call into Qt (a
    // table writes thousands of cells at once).
    if (!isValidCell(r, c))
        return;
    const std::size_t i = idx(r, c);
    m_text[i] = QString(t);
    if (!m_deferred.empty())
        m_deferred[i] = false;
}

void GridSnapshot::setCellSource(std::shared_ptr<const CellSource> source, int first, int last)
{
    realizeAll();
    first = std::max(first, 0);
    last = std::min(last, m_rows - 1);
    if (!source || first > last || m_cols == 0)
        return;
    m_source = std::move(source);
    m_deferred.assign(m_text.size(), false);
    std::fill(m_deferred.begin() + std::ptrdiff_t(idx(first, 0)), m_deferred.begin() + std::ptrdiff_t(idx(last + 1, 0)), true);
}

void GridSnapshot::realize(std::size_t i) const
{
    m_deferred[i] = false;
    const int r = int(i / std::size_t(m_cols));
    m_text[i] = m_source->text(r, int(i % std::size_t(m_cols)));
}

void GridSnapshot::realizeAll()
{
    for (std::size_t i = 0; i < m_deferred.size(); ++i)
        if (m_deferred[i])
            realize(i);
    m_deferred.clear();
    m_source.reset();
}

GridSnapshot::Format *GridSnapshot::formatFor(int r, int c)
{
    if (!isValidCell(r, c))
        return nullptr;
    if (m_fmt.empty())
        m_fmt.resize(m_text.size());
    return &m_fmt[idx(r, c)];
}

const GridSnapshot::Format *GridSnapshot::formatAt(int r, int c) const
{
    if (m_fmt.empty() || !isValidCell(r, c))
        return nullptr;
    return &m_fmt[idx(r, c)];
}

std::uint32_t GridSnapshot::backColor(int r, int c) const
{
    const Format *f = formatAt(r, c);
    return f ? f->back : 0;
}

std::uint32_t GridSnapshot::foreColor(int r, int c) const
{
    const Format *f = formatAt(r, c);
    return f ? f->fore : 0;
}

bool GridSnapshot::bold(int r, int c) const
{
    const Format *f = formatAt(r, c);
    return f && f->bold;
}

void GridSnapshot::setBackColor(int r, int c, std::uint32_t colour)
{
    if (Format *f = formatFor(r, c))
        f->back = colour & 0xFFFFFFu;
}

void GridSnapshot::setForeColor(int r, int c, std::uint32_t colour)
{
    if (Format *f = formatFor(r, c))
        f->fore = colour & 0xFFFFFFu;
}

void GridSnapshot::setBold(int r, int c, bool bold)
{
    if (!bold && m_fmt.empty())
        return;
    if (Format *f = formatFor(r, c))
        f->bold = bold;
}

bool GridSnapshot::mergeRow(int r) const
{
    return r >= 0 && r < m_rows && m_mergeRow[std::size_t(r)];
}

bool GridSnapshot::mergeCol(int c) const
{
    return c >= 0 && c < m_cols && m_mergeCol[std::size_t(c)];
}

void GridSnapshot::setMergeRow(int r, bool on)
{
    if (r >= 0 && r < m_rows)
        m_mergeRow[std::size_t(r)] = on;
}

void GridSnapshot::setMergeCol(int c, bool on)
{
    if (c >= 0 && c < m_cols)
        m_mergeCol[std::size_t(c)] = on;
}

bool GridSnapshot::mergesRight(int r, int c) const
{
    // Restricted rows: two cells of a row merge only where the cells above them merge too,
    // so a second header row splits along the first one's groups.
    const bool restricted = m_mergeCells == MergeRestrictRows || m_mergeCells == MergeRestrictAll;
    for (int rr = r; rr >= 0; --rr) {
        if (!mergeRow(rr) || !isValidCell(rr, c) || !isValidCell(rr, c + 1))
            return false;
        const QString &t = textRef(rr, c);
        if (t.isEmpty() || textRef(rr, c + 1) != t)
            return false;
        if (!restricted)
            return true;
    }
    return true;
}

bool GridSnapshot::mergesDown(int r, int c) const
{
    // Restricted columns: two cells of a column merge only where the cells to their left merge too.
    const bool restricted = m_mergeCells == MergeRestrictColumns || m_mergeCells == MergeRestrictAll;
    for (int cc = c; cc >= 0; --cc) {
        if (!mergeCol(cc) || !isValidCell(r, cc) || !isValidCell(r + 1, cc))
            return false;
        const QString &t = textRef(r, cc);
        if (t.isEmpty() || textRef(r + 1, cc) != t)
            return false;
        if (!restricted)
            return true;
    }
    return true;
}

int GridSnapshot::spanRight(int r, int c) const
{
    if (m_mergeCells == MergeNever)
        return 1;
    int n = 1;
    while (c + n < m_cols && mergesRight(r, c + n - 1))
        ++n;
    return n;
}

int GridSnapshot::spanDown(int r, int c) const
{
    if (m_mergeCells == MergeNever)
        return 1;
    int n = 1;
    while (r + n < m_rows && mergesDown(r + n - 1, c))
        ++n;
    return n;
}

QStringList GridSnapshot::tagLines() const
{
    return m_tag.split(QStringLiteral("\r\n"));
}

void GridSnapshot::addItem(const QString &line, int index)
{
    if (m_cols == 0)
        return;
    if (index < 0 || index > m_rows)
        index = m_rows;
    realizeAll();
    const int oldRows = m_rows;
    resize(m_rows + 1, m_cols);
    if (index < oldRows) {
        // Shift the rows below the insertion point down by one.
        const auto begin = m_text.begin() + std::ptrdiff_t(idx(index, 0));
        std::rotate(begin, m_text.end() - m_cols, m_text.end());
        if (!m_fmt.empty()) {
            const auto fb = m_fmt.begin() + std::ptrdiff_t(idx(index, 0));
            std::rotate(fb, m_fmt.end() - m_cols, m_fmt.end());
        }
        std::vector<bool>::iterator mb = m_mergeRow.begin() + index;
        std::rotate(mb, m_mergeRow.end() - 1, m_mergeRow.end());
    }
    int c = 0;
    qsizetype start = 0;
    while (c < m_cols) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'), start);
        if (tab < 0) {
            m_text[idx(index, c)] = start == 0 ? line : line.mid(start);
            break;
        }
        m_text[idx(index, c)] = line.mid(start, tab - start);
        start = tab + 1;
        ++c;
    }
}

void GridSnapshot::removeItem(int index)
{
    if (index < 0 || index >= m_rows)
        return;
    realizeAll();
    const auto b = m_text.begin() + std::ptrdiff_t(idx(index, 0));
    m_text.erase(b, b + m_cols);
    if (!m_fmt.empty()) {
        const auto fb = m_fmt.begin() + std::ptrdiff_t(idx(index, 0));
        m_fmt.erase(fb, fb + m_cols);
    }
    m_mergeRow.erase(m_mergeRow.begin() + index);
    --m_rows;
    m_fixedRows = std::min(m_fixedRows, m_rows);
}

void GridSnapshot::clear(bool formats)
{
    for (QString &t : m_text)
        t.clear();
    m_deferred.clear();
    m_source.reset();
    if (formats)
        m_fmt.clear();
}

double GridSnapshot::numero(const QString &t, bool *ok)
{
    QString s = t.trimmed();
    bool good = false;
    double v = 0;
    if (!s.isEmpty()) {
        if (s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('.')))
            s.replace(QLatin1Char(','), QLatin1Char('.'));
        v = s.toDouble(&good);
        if (!good) {
            // Italian thousands points with a decimal comma: "1.234,5".
            QString it = t.trimmed();
            it.remove(QLatin1Char('.'));
            it.replace(QLatin1Char(','), QLatin1Char('.'));
            v = it.toDouble(&good);
        }
    }
    if (!good)
        v = 0;
    if (ok)
        *ok = good;
    return v;
}

void GridSnapshot::sortRows(int first, int last, int col, Ordine ordine)
{
    first = std::max(first, 0);
    last = std::min(last, m_rows - 1);
    if (col < 0 || col >= m_cols || last - first < 1)
        return;
    realizeAll();
    const int n = last - first + 1;
    const int mode = int(ordine);
    const bool descending = mode % 2 == 0;

    // Keys read once: numbers where the mode needs them.
    std::vector<double> num(std::size_t(n), 0.0);
    std::vector<char> isNum(std::size_t(n), 0);
    if (mode <= 4) {
        for (int i = 0; i < n; ++i) {
            bool ok = false;
            num[std::size_t(i)] = numero(textRef(first + i, col), &ok);
            isNum[std::size_t(i)] = ok;
        }
    }
    auto cmp = [&](int a, int b) -> int {
        const QString &ta = textRef(first + a, col);
        const QString &tb = textRef(first + b, col);
        switch (mode) {
        case 1:
        case 2:
            if (isNum[std::size_t(a)] && isNum[std::size_t(b)]) {
                const double x = num[std::size_t(a)], y = num[std::size_t(b)];
                return x < y ? -1 : (x > y ? 1 : 0);
            }
            return QString::compare(ta, tb, Qt::CaseInsensitive);
        case 3:
        case 4: {
            const double x = num[std::size_t(a)], y = num[std::size_t(b)];
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case 5:
        case 6:
            return QString::compare(ta, tb, Qt::CaseInsensitive);
        default:
            return QString::compare(ta, tb, Qt::CaseSensitive);
        }
    };
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = cmp(a, b);
        return descending ? c > 0 : c < 0;
    });

    // Apply the permutation to the rows.
    std::vector<QString> text(std::size_t(n) * std::size_t(m_cols));
    std::vector<Format> fmt(m_fmt.empty() ? 0 : text.size());
    for (int i = 0; i < n; ++i) {
        const int from = first + order[std::size_t(i)];
        for (int c = 0; c < m_cols; ++c) {
            const std::size_t to = std::size_t(i) * std::size_t(m_cols) + std::size_t(c);
            text[to] = std::move(m_text[idx(from, c)]);
            if (!fmt.empty())
                fmt[to] = m_fmt[idx(from, c)];
        }
    }
    std::move(text.begin(), text.end(), m_text.begin() + std::ptrdiff_t(idx(first, 0)));
    if (!fmt.empty())
        std::copy(fmt.begin(), fmt.end(), m_fmt.begin() + std::ptrdiff_t(idx(first, 0)));
}

QString GridSnapshot::clip(int r1, int c1, int r2, int c2) const
{
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, m_rows - 1);
    c2 = std::min(c2, m_cols - 1);
    QString out;
    for (int r = r1; r <= r2; ++r) {
        if (r > r1)
            out += QLatin1Char('\r');
        for (int c = c1; c <= c2; ++c) {
            if (c > c1)
                out += QLatin1Char('\t');
            out += textRef(r, c);
        }
    }
    return out;
}
