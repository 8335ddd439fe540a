#include "flexgrid.h"

#include "colorevb.h"
#include "finestrafiglia.h"
#include "flexgridmodel.h"
#include "twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <climits>

namespace {

// Width of a column whose width was never set, twips.
constexpr int kLarghezzaColonna = 960;

// Paints the cell picture at its alignment instead of the default icon place.
class FlexGridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QVariant deco = index.data(Qt::DecorationRole);
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        opt.icon = QIcon();
        opt.decorationSize = QSize();
        // Cells keep their own colours when selected in a fixed part.
        const QWidget *w = option.widget;
        w->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        if (deco.canConvert<QPixmap>()) {
            const QPixmap pm = deco.value<QPixmap>();
            const int a = index.data(FlexGridModel::PictureAlignmentRole).toInt();
            const QRect r = option.rect.adjusted(1, 1, -1, -1);
            int x = r.left();
            if (a / 3 == 1)
                x = r.left() + (r.width() - pm.width()) / 2;
            else if (a / 3 == 2)
                x = r.right() - pm.width();
            int y = r.top();
            if (a % 3 == 1)
                y = r.top() + (r.height() - pm.height()) / 2;
            else if (a % 3 == 2)
                y = r.bottom() - pm.height();
            painter->drawPixmap(x, y, pm);
        }
    }
};

void setupView(QTableView *v)
{
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    v->horizontalHeader()->setMinimumSectionSize(0);
    v->verticalHeader()->setMinimumSectionSize(0);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideNone);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    v->setCornerButtonEnabled(false);
}

int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
           | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent)
{
    m_model = new FlexGridModel(this);
    m_model->setBaseFont(font());
    auto *delegate = new FlexGridDelegate(this);
    setupView(this);
    setModel(m_model);
    setItemDelegate(delegate);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    viewport()->installEventFilter(this);

    for (QTableView **pv : {&m_top, &m_left, &m_corner}) {
        auto *v = new QTableView(this);
        setupView(v);
        v->setModel(m_model);
        v->setItemDelegate(delegate);
        v->setFocusPolicy(Qt::NoFocus);
        v->setSelectionMode(QAbstractItemView::NoSelection);
        v->setFrameShape(QFrame::NoFrame);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->viewport()->installEventFilter(this);
        v->hide();
        *pv = v;
    }
    m_corner->raise();
    connect(m_model, &FlexGridModel::structureChanged, this, &FlexGrid::onStructureChanged);
    connect(m_model, &FlexGridModel::contentChanged, this, [this] {
        // Equal neighbours may have changed: the merged spans follow the texts.
        const bool spans = m_spansDirty;
        if (spans)
            applySpans();
        if (allargaAiTesti()) {
            layOverlays();
            chiediSpazio();
        } else if (spans) {
            layOverlays();
        }
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_top->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_left->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
        for (QTableView *v : {m_top, m_left, m_corner})
            v->setColumnWidth(c, w);
        layOverlays();
    });
    setBackColorBkg(m_backColorBkg);
    // A new grid has 2 rows, 2 columns, one fixed row and column, as the platform's does.
    m_model->grid().resize(2, 2);
    m_model->grid().setFixedRows(1);
    m_model->grid().setFixedCols(1);
    changed(true);
}

FlexGrid::~FlexGrid() = default;

QList<QTableView *> FlexGrid::views() const
{
    return {const_cast<FlexGrid *>(this), m_top, m_left, m_corner};
}

int FlexGrid::defaultRowHeightPx() const
{
    return fontMetrics().height() + 3;
}

void FlexGrid::changed(bool structural)
{
    m_spansDirty = true;
    m_model->changed(structural);
}

int FlexGrid::Rows() const { return m_model->grid().rows(); }
int FlexGrid::Cols() const { return m_model->grid().cols(); }
int FlexGrid::FixedRows() const { return m_model->grid().fixedRows(); }
int FlexGrid::FixedCols() const { return m_model->grid().fixedCols(); }

void FlexGrid::setRows(int n)
{
    if (n < 0 || n == Rows())
        return;
    m_model->grid().setRows(n);
    // Rows that go take their heights with them: rows added later start at the default height.
    m_rowHeights.erase(m_rowHeights.lower_bound(n), m_rowHeights.end());
    m_row = std::min(m_row, std::max(0, n - 1));
    m_rowSel = std::min(m_rowSel, std::max(0, n - 1));
    changed(true);
}

void FlexGrid::setCols(int n)
{
    if (n < 0 || n == Cols())
        return;
    m_model->grid().setCols(n);
    m_col = std::min(m_col, std::max(0, n - 1));
    m_colSel = std::min(m_colSel, std::max(0, n - 1));
    changed(true);
}

bool FlexGrid::setFixedRows(int n)
{
    if (!m_model->grid().setFixedRows(n))
        return false;
    changed(true);
    return true;
}

bool FlexGrid::setFixedCols(int n)
{
    if (!m_model->grid().setFixedCols(n))
        return false;
    changed(true);
    return true;
}

bool FlexGrid::setRow(int r)
{
    if (r < 0 || r >= Rows())
        return false;
    m_row = m_rowSel = r;
    syncCurrent();
    return true;
}

bool FlexGrid::setCol(int c)
{
    if (c < 0 || c >= Cols())
        return false;
    m_col = m_colSel = c;
    syncCurrent();
    return true;
}

void FlexGrid::setRowSel(int r)
{
    if (r >= 0 && r < Rows())
        m_rowSel = r;
}

void FlexGrid::setColSel(int c)
{
    if (c >= 0 && c < Cols())
        m_colSel = c;
}

void FlexGrid::syncCurrent()
{
    if (m_syncing || m_model->pending())
        return;
    const QModelIndex idx = m_model->index(m_row, m_col);
    if (idx.isValid() && currentIndex() != idx) {
        m_syncing = true;
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
        m_syncing = false;
    }
}

QString FlexGrid::TextMatrix(int r, int c) const
{
    return m_model->grid().text(r, c);
}

void FlexGrid::setTextMatrix(int r, int c, const QString &text)
{
    GridSnapshot &g = m_model->grid();
    if (!g.isValidCell(r, c))
        return;
    g.setText(r, c, text);
    changed();
}

int FlexGrid::ColWidth(int c) const
{
    if (c < 0 || c >= Cols())
        return 0;
    if (std::size_t(c) < m_colWidth.size() && m_colWidth[std::size_t(c)] >= 0)
        return m_colWidth[std::size_t(c)];
    // The width it shows once the grid is laid out, also before the first layout.
    return int(Twips::fromPixelsX(Twips::toPixelsX(kLarghezzaColonna)));
}

void FlexGrid::setColWidth(int c, int twips)
{
    if (c < 0 || c >= Cols())
        return;
    if (std::size_t(c) >= m_colWidth.size())
        m_colWidth.resize(std::size_t(c) + 1, -1);
    m_colWidth[std::size_t(c)] = twips;
    applyColWidth(c);
    layOverlays();
}

void FlexGrid::applyColWidth(int c)
{
    if (c >= model()->columnCount())
        return;
    const int tw = std::size_t(c) < m_colWidth.size() ? m_colWidth[std::size_t(c)] : -1;
    int px = tw < 0 ? horizontalHeader()->defaultSectionSize() : Twips::toPixelsX(tw);
    // A shown column is never narrower than its widest text.
    if (px > 0 && std::size_t(c) < m_larghezzaTesti.size())
        px = std::max(px, m_larghezzaTesti[std::size_t(c)]);
    for (QTableView *v : views()) {
        if (px == 0)
            v->setColumnHidden(c, true);
        else {
            v->setColumnHidden(c, false);
            v->setColumnWidth(c, px);
        }
    }
}

int FlexGrid::RowHeight(int r) const
{
    const auto it = m_rowHeights.find(r);
    if (it != m_rowHeights.end())
        return it->second;
    return int(Twips::fromPixelsY(defaultRowHeightPx()));
}

void FlexGrid::setRowHeight(int r, int twips)
{
    if (r < 0 || r >= Rows())
        return;
    if (twips < 0)
        m_rowHeights.erase(r);
    else
        m_rowHeights[r] = twips;
    if (r < model()->rowCount())
        for (QTableView *v : views())
            v->setRowHeight(r, twips < 0 ? defaultRowHeightPx() : Twips::toPixelsY(twips));
    layOverlays();
}

void FlexGrid::shiftRowHeights(int from, int by)
{
    std::map<int, int> spostate;
    for (const auto &[r, tw] : m_rowHeights)
        spostate.emplace(r >= from ? r + by : r, tw);
    m_rowHeights = std::move(spostate);
}

void FlexGrid::applyRowHeights()
{
    for (QTableView *v : views())
        v->verticalHeader()->setDefaultSectionSize(defaultRowHeightPx());
    for (const auto &[r, tw] : m_rowHeights)
        if (r < model()->rowCount())
            for (QTableView *v : views())
                v->setRowHeight(r, Twips::toPixelsY(tw));
}

int FlexGrid::ColAlignment(int c) const { return m_model->colAlignment(c); }
void FlexGrid::setColAlignment(int c, int value) { m_model->setColAlignment(c, value); }

std::uint32_t FlexGrid::CellBackColor() const { return m_model->grid().backColor(m_row, m_col); }
std::uint32_t FlexGrid::CellForeColor() const { return m_model->grid().foreColor(m_row, m_col); }
bool FlexGrid::CellFontBold() const { return m_model->grid().bold(m_row, m_col); }

void FlexGrid::setCellBackColor(std::uint32_t colour)
{
    m_model->grid().setBackColor(m_row, m_col, colour);
    changed();
}

void FlexGrid::setCellForeColor(std::uint32_t colour)
{
    m_model->grid().setForeColor(m_row, m_col, colour);
    changed();
}

void FlexGrid::setCellFontBold(bool bold)
{
    m_model->grid().setBold(m_row, m_col, bold);
    changed();
}

QPixmap FlexGrid::CellPicture() const { return m_model->picture(m_row, m_col); }

void FlexGrid::setCellPicture(const QPixmap &picture)
{
    if (m_model->grid().isValidCell(m_row, m_col)) {
        m_model->setPicture(m_row, m_col, picture, m_pictureAlignment);
        // The column may need the picture's width beside its text.
        changed();
    }
}

int FlexGrid::MergeCells() const { return m_model->grid().mergeCells(); }
void FlexGrid::setMergeCells(int mode) { m_model->grid().setMergeCells(mode); changed(); }
bool FlexGrid::MergeRow(int r) const { return m_model->grid().mergeRow(r); }
bool FlexGrid::MergeCol(int c) const { return m_model->grid().mergeCol(c); }
void FlexGrid::setMergeRow(int r, bool on) { m_model->grid().setMergeRow(r, on); changed(); }
void FlexGrid::setMergeCol(int c, bool on) { m_model->grid().setMergeCol(c, on); changed(); }

void FlexGrid::setSnapshot(const GridSnapshot &contenuto)
{
    m_model->grid() = contenuto;
    m_rowHeights.erase(m_rowHeights.lower_bound(contenuto.rows()), m_rowHeights.end());
    m_row = m_rowSel = std::min(contenuto.fixedRows(), std::max(contenuto.rows() - 1, 0));
    m_col = m_colSel = std::min(contenuto.fixedCols(), std::max(contenuto.cols() - 1, 0));
    changed(true);
}

void FlexGrid::AddItem(const QString &line, int index)
{
    if (Cols() > 0 && index >= 0 && index < Rows())
        shiftRowHeights(index, 1);
    m_model->grid().addItem(line, index);
    changed(true);
}

void FlexGrid::RemoveItem(int index)
{
    if (index >= 0 && index < Rows()) {
        m_rowHeights.erase(index);
        shiftRowHeights(index + 1, -1);
    }
    m_model->grid().removeItem(index);
    changed(true);
}

void FlexGrid::Clear()
{
    m_model->grid().clear(true);
    m_model->clearPictures();
    changed();
}

void FlexGrid::setSort(int mode)
{
    if (mode < 1 || mode > 8)
        return;
    m_model->grid().sortRows(std::min(m_row, m_rowSel), std::max(m_row, m_rowSel), m_col,
                             GridSnapshot::Ordine(mode));
    changed();
}

void FlexGrid::sortDataRows(int col, GridSnapshot::Ordine ordine)
{
    m_model->grid().sortDataRows(col, ordine);
    changed();
}

QString FlexGrid::Clip() const
{
    return m_model->grid().clip(m_row, m_col, m_rowSel, m_colSel);
}

QString FlexGrid::Tag() const { return m_model->grid().tag(); }
void FlexGrid::setTag(const QString &tag) { m_model->grid().setTag(tag); }

void FlexGrid::setBackColorBkg(std::uint32_t colour)
{
    m_backColorBkg = colour & 0xFFFFFF;
    for (QTableView *v : views()) {
        QPalette p = v->viewport()->palette();
        p.setColor(QPalette::Base, ColoreVb(m_backColorBkg));
        v->viewport()->setPalette(p);
        v->viewport()->setAutoFillBackground(true);
    }
}

void FlexGrid::setWordWrap(bool on)
{
    for (QTableView *v : views())
        v->setWordWrap(on);
}

int FlexGrid::CellLeft() const
{
    return int(Twips::fromPixelsX(viewport()->x() + columnViewportPosition(m_col)));
}

int FlexGrid::CellTop() const
{
    return int(Twips::fromPixelsY(viewport()->y() + rowViewportPosition(m_row)));
}

int FlexGrid::CellWidth() const { return int(Twips::fromPixelsX(columnWidth(m_col))); }
int FlexGrid::CellHeight() const { return int(Twips::fromPixelsY(rowHeight(m_row))); }

const GridSnapshot &FlexGrid::snapshot() const { return m_model->grid(); }

void FlexGrid::Refresh()
{
    m_model->flush();
    if (m_spansDirty) {
        applySpans();
        layOverlays();
    }
}

std::vector<int> FlexGrid::larghezzeTesti() const
{
    const GridSnapshot &g = m_model->grid();
    std::vector<int> larghe(std::size_t(g.cols()), 0);
    if (wordWrap())
        return larghe;
    const QFontMetrics normale(font());
    QFont f = font();
    f.setBold(true);
    const QFontMetrics grassetto(f);
    QHash<QString, int> misure[2];
    // The cell's margins on both sides, as the delegate paints it.
    const int margini = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1)
        + 2;
    const bool unite = g.mergeCells() != GridSnapshot::MergeNever;
    for (int r = 0; r < g.rows(); ++r) {
        const bool rigaUnita = unite && g.mergeRow(r);
        for (int c = 0; c < g.cols(); ++c) {
            const QString &t = g.textRef(r, c);
            if (t.isEmpty())
                continue;
            // A caption merged over its neighbours has their width together.
            const bool comePrima = c > 0 && g.textRef(r, c - 1) == t;
            const bool comeDopo = c + 1 < g.cols() && g.textRef(r, c + 1) == t;
            if (rigaUnita && (comePrima || comeDopo))
                continue;
            const bool b = g.bold(r, c);
            auto i = misure[b].find(t);
            if (i == misure[b].end())
                i = misure[b].insert(t, (b ? grassetto : normale).horizontalAdvance(t) + margini);
            // A caption's picture (the sort arrow) sits beside its text.
            const QPixmap figura = r < g.fixedRows() ? m_model->picture(r, c) : QPixmap();
            const int accanto = figura.isNull() ? 0 : figura.width() + 2;
            larghe[std::size_t(c)] = std::max(larghe[std::size_t(c)], i.value() + accanto);
        }
    }
    return larghe;
}

void FlexGrid::chiediSpazio()
{
    // An empty grid waits for its texts before it asks for room.
    const bool vuota = std::all_of(m_larghezzaTesti.begin(), m_larghezzaTesti.end(),
                                   [](int l) { return l == 0; });
    if (!isVisible() || vuota)
        return;
    for (QWidget *p = parentWidget(); p; p = p->parentWidget())
        if (auto *f = qobject_cast<FinestraFiglia *>(p)) {
            f->allargaAlleColonne(*this);
            return;
        }
}

bool FlexGrid::allargaAiTesti()
{
    std::vector<int> nuove = larghezzeTesti();
    if (nuove == m_larghezzaTesti)
        return false;
    std::swap(nuove, m_larghezzaTesti);
    for (int c = 0; c < Cols(); ++c)
        if (std::size_t(c) >= nuove.size()
            || nuove[std::size_t(c)] != m_larghezzaTesti[std::size_t(c)])
            applyColWidth(c);
    return true;
}

void FlexGrid::onStructureChanged()
{
    for (QTableView *v : views())
        v->horizontalHeader()->setDefaultSectionSize(Twips::toPixelsX(kLarghezzaColonna));
    m_larghezzaTesti = larghezzeTesti();
    applyRowHeights();
    for (int c = 0; c < Cols(); ++c)
        applyColWidth(c);
    applySpans();
    layOverlays();
    syncCurrent();
    chiediSpazio();
}

void FlexGrid::applySpans()
{
    m_spansDirty = false;
    const GridSnapshot &g = m_model->grid();
    for (QTableView *v : views())
        v->clearSpans();
    if (g.mergeCells() == GridSnapshot::MergeNever || model()->rowCount() != g.rows()
        || model()->columnCount() != g.cols())
        return;
    std::vector<char> covered;
    bool anyRow = false;
    for (int r = 0; r < g.rows(); ++r) {
        if (!g.mergeRow(r))
            continue;
        for (int c = 0; c < g.cols();) {
            const int n = g.spanRight(r, c);
            if (n > 1) {
                anyRow = true;
                for (QTableView *v : views())
                    v->setSpan(r, c, 1, n);
                if (covered.empty())
                    covered.resize(std::size_t(g.rows()) * std::size_t(g.cols()), 0);
                for (int k = 0; k < n; ++k)
                    covered[std::size_t(r) * std::size_t(g.cols()) + std::size_t(c + k)] = 1;
            }
            c += n;
        }
    }
    for (int c = 0; c < g.cols(); ++c) {
        if (!g.mergeCol(c))
            continue;
        for (int r = 0; r < g.rows();) {
            int n = g.spanDown(r, c);
            if (anyRow) {
                // A vertical run stops at a cell already in a horizontal span.
                int k = 0;
                while (k < n && !covered[std::size_t(r + k) * std::size_t(g.cols()) + std::size_t(c)])
                    ++k;
                n = std::max(k, 1);
            }
            if (n > 1)
                for (QTableView *v : views())
                    v->setSpan(r, c, n, 1);
            r += n;
        }
    }
}

void FlexGrid::layOverlays()
{
    const GridSnapshot &g = m_model->grid();
    const int fr = std::min(g.fixedRows(), model()->rowCount());
    const int fc = std::min(g.fixedCols(), model()->columnCount());
    int h = 0;
    for (int r = 0; r < fr; ++r)
        h += rowHeight(r);
    int w = 0;
    for (int c = 0; c < fc; ++c)
        w += isColumnHidden(c) ? 0 : columnWidth(c);
    const QRect vp = viewport()->geometry();
    h = std::min(h, vp.height());
    w = std::min(w, vp.width());
    // One pixel more for the grid line under/after the fixed part.
    m_top->setGeometry(vp.x(), vp.y(), vp.width(), h + (h > 0 ? 1 : 0));
    m_left->setGeometry(vp.x(), vp.y(), w + (w > 0 ? 1 : 0), vp.height());
    m_corner->setGeometry(vp.x(), vp.y(), w + (w > 0 ? 1 : 0), h + (h > 0 ? 1 : 0));
    m_top->setVisible(fr > 0);
    m_left->setVisible(fc > 0);
    m_corner->setVisible(fr > 0 && fc > 0);
    m_top->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_left->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_top->raise();
    m_left->raise();
    m_corner->raise();
}

void FlexGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // The current cell set from code (Row, Col) moves no view, as a player reads the grid
    // from its top left until he scrolls.
    if (m_syncing || m_mostrando || !index.isValid())
        return;
    const GridSnapshot &g = m_model->grid();
    const int fr = std::min(g.fixedRows(), model()->rowCount());
    const int fc = std::min(g.fixedCols(), model()->columnCount());
    const int riga = verticalScrollBar()->value();
    const int colonna = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    // A fixed row (column) always shows: the view does not move that way for it.
    if (index.row() < fr)
        verticalScrollBar()->setValue(riga);
    if (index.column() < fc)
        horizontalScrollBar()->setValue(colonna);
    // A scrolling cell under the fixed part: the rows scroll by rows, the columns by pixels.
    if (index.row() >= fr) {
        int alto = 0;
        for (int r = 0; r < fr; ++r)
            alto += rowHeight(r);
        if (rowViewportPosition(index.row()) < alto)
            verticalScrollBar()->setValue(std::max(0, index.row() - fr));
    }
    if (index.column() >= fc) {
        int largo = 0;
        for (int c = 0; c < fc; ++c)
            largo += isColumnHidden(c) ? 0 : columnWidth(c);
        const int x = columnViewportPosition(index.column());
        if (x < largo)
            horizontalScrollBar()->setValue(
                std::max(0, horizontalScrollBar()->value() - (largo - x)));
    }
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    m_top->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_left->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    layOverlays();
}

bool FlexGrid::event(QEvent *event)
{
    // A grid filled while hidden shows from its top left, not scrolled to its current cell.
    if (event->type() != QEvent::Show)
        return QTableView::event(event);
    m_mostrando = true;
    const bool fatto = QTableView::event(event);
    m_mostrando = false;
    return fatto;
}

void FlexGrid::showEvent(QShowEvent *event)
{
    Refresh();
    QTableView::showEvent(event);
}

void FlexGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_model->setBaseFont(font());
        for (QTableView *v : {m_top, m_left, m_corner})
            v->setFont(font());
        applyRowHeights();
        layOverlays();
    }
}

QModelIndex FlexGrid::cellAt(const QPoint &gridPos) const
{
    for (QTableView *v : std::initializer_list<QTableView *>{m_corner, m_top, m_left,
                                                            const_cast<FlexGrid *>(this)}) {
        if (!v->isVisible() && v != this)
            continue;
        const QPoint local = v->viewport()->mapFrom(this, gridPos);
        if (!v->viewport()->rect().contains(local))
            continue;
        return v->indexAt(local);
    }
    return QModelIndex();
}

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease
        || t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove) {
        auto *vp = qobject_cast<QWidget *>(watched);
        auto *me = static_cast<QMouseEvent *>(event);
        if (!vp)
            return false;
        const QPoint gp = vp->mapTo(this, me->position().toPoint());
        const QModelIndex idx = cellAt(gp);
        m_mouseRow = idx.isValid() ? idx.row() : -1;
        m_mouseCol = idx.isValid() ? idx.column() : -1;
        const double x = Twips::fromPixelsX(gp.x());
        const double y = Twips::fromPixelsY(gp.y());
        const bool overlay = vp != viewport();
        if (t == QEvent::MouseButtonPress) {
            if (overlay && idx.isValid() && me->button() == Qt::LeftButton) {
                m_row = m_rowSel = idx.row();
                m_col = m_colSel = idx.column();
                syncCurrent();
            }
            emit MouseDown(buttonCode(me->button()), shiftCode(me->modifiers()), x, y);
        } else if (t == QEvent::MouseButtonRelease) {
            emit MouseUp(buttonCode(me->button()), shiftCode(me->modifiers()), x, y);
            if (me->button() == Qt::LeftButton)
                emit Click();
        } else if (t == QEvent::MouseButtonDblClick) {
            emit DblClick();
        }
        return overlay && t != QEvent::MouseMove;
    }
    return QTableView::eventFilter(watched, event);
}

void FlexGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    emit LeaveCell();
    m_row = current.row();
    m_col = current.column();
    emit EnterCell();
}

void FlexGrid::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (m_syncing)
        return;
    const QItemSelection sel = selectionModel()->selection();
    if (sel.isEmpty())
        return;
    int r1 = INT_MAX, r2 = -1, c1 = INT_MAX, c2 = -1;
    for (const QItemSelectionRange &i : sel) {
        r1 = std::min(r1, i.top());
        r2 = std::max(r2, i.bottom());
        c1 = std::min(c1, i.left());
        c2 = std::max(c2, i.right());
    }
    const QModelIndex cur = currentIndex();
    m_row = cur.isValid() ? cur.row() : r1;
    m_col = cur.isValid() ? cur.column() : c1;
    m_rowSel = m_row == r1 ? r2 : r1;
    m_colSel = m_col == c1 ? c2 : c1;
}
