// The item model behind FlexGrid: it shows a GridSnapshot and publishes changes to the
// views once per turn of the event loop, so filling 100,000 rows costs no per-cell signal.
#pragma once

#include <platform/gridsnapshot.h>

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>

#include <vector>

class FlexGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FlexGridModel(QObject *parent = nullptr);

    // Role carrying the picture alignment of a cell (the grid's 0..8 values).
    static constexpr int PictureAlignmentRole = Qt::UserRole + 1;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

    // The content; every change through it must be followed by changed().
    [[nodiscard]] GridSnapshot &grid() { return m_grid; }
    [[nodiscard]] const GridSnapshot &grid() const { return m_grid; }
    // Notes a change; structural when the size or the fixed counts changed.
    void changed(bool structural = false);
    // Publishes pending changes now; true when the size changed (views were reset).
    bool flush();
    [[nodiscard]] bool pending() const { return m_dirty || m_structDirty; }

    // Column alignment (the grid's values; 9 = general: numbers right, texts left).
    [[nodiscard]] int colAlignment(int c) const;
    void setColAlignment(int c, int value);

    void setPicture(int r, int c, const QPixmap &p, int alignment);
    [[nodiscard]] QPixmap picture(int r, int c) const;
    void clearPictures() { m_pictures.clear(); }

    void setBaseFont(const QFont &f);
    void setFixedBackColor(const QColor &c) { m_fixedBack = c; }
    void setBackColor(const QColor &c) { m_back = c; }
    void setForeColor(const QColor &c) { m_fore = c; }

signals:
    // After a flush that changed the size (spans, widths and heights must be laid again).
    void structureChanged();
    // After a flush that changed only texts or formats.
    void contentChanged();

private:
    struct Picture { QPixmap pixmap; int alignment = 0; };
    [[nodiscard]] static quint64 key(int r, int c) { return (quint64(quint32(r)) << 32) | quint32(c); }
    void scheduleFlush();

    GridSnapshot m_grid;
    int m_pubRows = 0;
    int m_pubCols = 0;
    bool m_dirty = false;
    bool m_structDirty = false;
    bool m_flushQueued = false;
    std::vector<int> m_colAlign;
    QHash<quint64, Picture> m_pictures;
    QFont m_font;
    QFont m_boldFont;
    QColor m_fixedBack;
    QColor m_back = Qt::white;
    QColor m_fore = Qt::black;
};
