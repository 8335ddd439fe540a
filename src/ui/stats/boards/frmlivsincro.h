// "Analisi Livelli di Sincronismo": per Lotto wheel and level 1..5 the synchronous groups of
// the board at the range's last draw, and how long ago a group of the level gave an ambata
// or an ambo (LivelliSincronismo in the core). A double click on an "Ult M" date opens the
// one-wheel board at that draw.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QLabel;
class frmgrid;
class vqButtons_H;

class frmLivSincro : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmLivSincro(QWidget *parent = nullptr);

    static QString paginaAiuto();
    // The analysis; true when the table was written.
    bool calcolaLivelli();
    // The one-wheel board of the "Ult M" date at a cell; null when the cell holds none.
    frmgrid *apriData(int riga, int colonna);

    QLabel *lbltitolo = nullptr;
    FlexGrid *grid = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *CmdTabella = nullptr;
};
