// The generic grid window: one result grid and the "Tabella" button that opens the main
// window's table menu on it. A new instance per table, shown not modal.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QPushButton;

class frmgrid : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmgrid(QWidget *parent = nullptr);

    // The grid the caller fills (one fixed header row at load).
    FlexGrid *grid = nullptr;
    // "Tabella": the table menu below it; the caller may hide it.
    QPushButton *CmdTabella = nullptr;

    // The size in twips the window keeps whenever it is resized in the normal state.
    void setDimensions(int l, int h);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void cmdTabellaClick();
    void gridMouseDown(int button, int shift, double x, double y);
    void layout();
    void applicaDimensioni();

    int m_larghezza = 0;
    int m_altezza = 0;
    bool m_discendente = true; // the next header sort's direction (the first is descending)
    bool m_applicando = false;
    bool m_posizionata = false;
};
