// Synchronous numbers ("Sincrononi"): for each Lotto wheel the group of numbers of a chosen
// level sharing the largest current delay, its rank, the synchronisms now open and the
// historical maximum with its draw. Elabora computes (Sincrononi in the core) and fills
// the grid; the grid's Tag titles the main window's "Tabella" prints and exports.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QComboBox;
class QLabel;
class vqButtons_H;

class frmSincrononi : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmSincrononi(QWidget *parent = nullptr);
    ~frmSincrononi() override;

    static QString paginaAiuto();

    QLabel *Text1 = nullptr;
    FlexGrid *grid = nullptr;
    QComboBox *Combo1 = nullptr; // level 1..5
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *CmdElabora = nullptr;

private:
    bool elaboraSincrononi();
    void intestazione();
};
