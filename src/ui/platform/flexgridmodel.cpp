#include "flexgridmodel.h"

#include "colorevb.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

FlexGridModel::FlexGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    m_fixedBack = QApplication::palette().color(QPalette::Button);
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_pubRows;
}

int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_pubCols;
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    const int r = index.row();
    const int c = index.column();
    if (!m_grid.isValidCell(r, c))
        return QVariant();
    const bool fixed = r < m_grid.fixedRows() || c < m_grid.fixedCols();
    switch (role) {
    case Qt::DisplayRole:
        return m_grid.textRef(r, c);
    case Qt::BackgroundRole: {
        const std::uint32_t b = m_grid.backColor(r, c);
        return b ? ColoreVb(b) : (fixed ? m_fixedBack : m_back);
    }
    case Qt::ForegroundRole: {
        const std::uint32_t f = m_grid.foreColor(r, c);
        return f ? ColoreVb(f) : m_fore;
    }
    case Qt::FontRole:
        return m_grid.bold(r, c) ? QVariant(m_boldFont) : QVariant();
    case Qt::TextAlignmentRole: {
        int a = colAlignment(c);
        if (a == 9) {
            bool num = false;
            (void)GridSnapshot::numero(m_grid.textRef(r, c), &num);
            a = num ? 7 : 1;
        }
        const Qt::Alignment h = a / 3 == 0 ? Qt::AlignLeft
                                           : (a / 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        const Qt::Alignment v = a % 3 == 0 ? Qt::AlignTop
                                           : (a % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
        return int(h | v);
    }
    case Qt::DecorationRole: {
        if (m_pictures.isEmpty())
            return QVariant();
        const auto it = m_pictures.constFind(key(r, c));
        return it == m_pictures.constEnd() ? QVariant() : QVariant(it->pixmap);
    }
    case PictureAlignmentRole: {
        const auto it = m_pictures.constFind(key(r, c));
        return it == m_pictures.constEnd() ? 0 : it->alignment;
    }
    default:
        return QVariant();
    }
}

void FlexGridModel::changed(bool structural)
{
    if (structural)
        m_structDirty = true;
    else
        m_dirty = true;
    scheduleFlush();
}

void FlexGridModel::scheduleFlush()
{
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QTimer::singleShot(0, this, [this] { flush(); });
}

bool FlexGridModel::flush()
{
    m_flushQueued = false;
    const bool sizeChanged = m_structDirty || m_pubRows != m_grid.rows()
                             || m_pubCols != m_grid.cols();
    if (sizeChanged) {
        beginResetModel();
        m_pubRows = m_grid.rows();
        m_pubCols = m_grid.cols();
        m_structDirty = false;
        m_dirty = false;
        endResetModel();
        emit structureChanged();
        return true;
    }
    if (m_dirty) {
        m_dirty = false;
        if (m_pubRows > 0 && m_pubCols > 0)
            emit dataChanged(index(0, 0), index(m_pubRows - 1, m_pubCols - 1));
        emit contentChanged();
    }
    return false;
}

int FlexGridModel::colAlignment(int c) const
{
    return c >= 0 && std::size_t(c) < m_colAlign.size() ? m_colAlign[std::size_t(c)] : 9;
}

void FlexGridModel::setColAlignment(int c, int value)
{
    if (c < 0)
        return;
    if (std::size_t(c) >= m_colAlign.size())
        m_colAlign.resize(std::size_t(c) + 1, 9);
    m_colAlign[std::size_t(c)] = value;
    changed();
}

void FlexGridModel::setPicture(int r, int c, const QPixmap &p, int alignment)
{
    if (p.isNull())
        m_pictures.remove(key(r, c));
    else
        m_pictures.insert(key(r, c), Picture{p, alignment});
    changed();
}

QPixmap FlexGridModel::picture(int r, int c) const
{
    return m_pictures.value(key(r, c)).pixmap;
}

void FlexGridModel::setBaseFont(const QFont &f)
{
    m_font = f;
    m_boldFont = f;
    m_boldFont.setBold(true);
    changed();
}
