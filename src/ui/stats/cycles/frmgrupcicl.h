// frmGrupCicl ("Gruppi Ciclici"): the Lotto's selected numbers as one group whose cycles
// close when every number has come out on the selected wheels; per number its wait, its rank
// of first arrival and its presences within a cycle. A number drags into the forecasts.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QLabel;
class QStatusBar;
class vqButtons_H;

class frmGrupCicl : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmGrupCicl(QWidget *parent = nullptr);
    ~frmGrupCicl() override;

    // "Elabora": the count; false (the former result kept) when no cycle closed.
    bool elabora();
    // The drag text of a cell (number, tab, wheels of the last count); empty where there is
    // no drag: the header row, a column whose heading does not begin with "N", an empty cell.
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const;

    QLabel *Text1 = nullptr;
    FlexGrid *grid = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *pannello = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *CmdTabella = nullptr;

private:
    void gridMouseDown(int button, int shift, double x, double y);

    QString m_ruote;
};
