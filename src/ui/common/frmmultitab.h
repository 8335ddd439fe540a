// The multi-tab result window: a tab strip and one grid per tab. The window's Tag selects
// extra behaviour: "accpos" sorts grid 0 by a press on its second header row, "TU" opens an
// archive search from a double click on a "Formazione" cell; other windows sort a grid by a
// double click on a header cell. While `executing` is set the window refuses to close.
#pragma once

#include <platform/finestrafiglia.h>

#include <QStringList>
#include <QVector>

class FlexGrid;
class QLabel;
class QTabBar;

class frmMultiTab : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmMultiTab(QWidget *parent = nullptr);

    QTabBar *ts1 = nullptr;
    // grid(k) belongs to tab k + 1; grid(0) exists at load.
    [[nodiscard]] FlexGrid *grid(int k) const { return m_grid.value(k); }
    [[nodiscard]] int gridCount() const { return int(m_grid.size()); }

    // Adds tabs up to nrotabs, captions from titoli (index 0 = tab 1) as far as both go,
    // and loads the hidden grids 1 .. nrotabs - 1. The window is loaded, not shown.
    void setTabs(int nrotabs, const QStringList &titoli);

    // A text line on the window's surface (at 100, 100 twips); the grids start below it.
    void Print(const QString &testo);

    bool executing = false;
    // The window's kind ("accpos", "TU", "convergenze" ...).
    QString Tag;
    // The game of the table ("TU" windows open their searches on it).
    int gioco = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    FlexGrid *nuovaGriglia(int k);
    void mostraScheda(int index);
    void layout();
    void mouseDown(FlexGrid *g, int button, const QPoint &globalPos);
    void doppioClick(FlexGrid *g);
    void ordina(FlexGrid *g, int riga, int colonna, bool numerico);

    QVector<FlexGrid *> m_grid;
    QLabel *m_testo = nullptr;
    bool m_discendente = true; // the next sort's direction (the first is descending)
    bool m_centrata = false;
};
