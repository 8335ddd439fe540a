// "Numeri Isocroni": the numbers sharing one delay on two or three selected Lotto wheels,
// now or in the history of the range (NumeriIsocroni in the core).
#pragma once

#include <platform/finestrafiglia.h>

#include <array>

class FlexGrid;
class QComboBox;
class QLabel;
class vqButtons_H;

class frmIsocroni : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmIsocroni(QWidget *parent = nullptr);

    static QString paginaAiuto();
    // The run: true when results were shown.
    bool elaboraIsocroni();

    QComboBox *Combo1 = nullptr; // wheels of a group: "2", "3"
    QComboBox *Combo2 = nullptr; // result rows 10..100
    QComboBox *Combo3 = nullptr; // least numbers
    QComboBox *Combo5 = nullptr; // largest numbers
    QComboBox *Combo4 = nullptr; // "Attuale", "Storico"
    QLabel *lbltitolo = nullptr;
    QLabel *lblsottotitolo = nullptr;
    QLabel *lblintervallo = nullptr;
    FlexGrid *grid = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *CmdTabella = nullptr;
};
