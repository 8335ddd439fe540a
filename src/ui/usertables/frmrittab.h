// "Ritardi Tabelle": for every user table of the chosen game's number set, how long the table
// as a whole has waited for a hit of the sorte, its record, its frequency and the dates of its
// last hit and of its record (RitardiTabelle in the core).
#pragma once

#include <usertables/finestragiocotabelle.h>

class FlexGrid;
class QLabel;
class vqButtons_H;

class frmRitTab : public FinestraGiocoTabelle
{
    Q_OBJECT

public:
    explicit frmRitTab(QWidget *parent = nullptr);
    ~frmRitTab() override;

    static QString paginaAiuto();

    QComboBox *Combo2 = nullptr; // least formation count 1..1000
    QComboBox *Combo3 = nullptr; // greatest formation count 1..1000
    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *CmdTabella = nullptr;
    QLabel *Text1 = nullptr;
    FlexGrid *grid = nullptr;

    // The computation; true when it completed and filled the grid.
    bool elabora();

private:
    void cmdElabora();
    void intestazione();
    void gridMouseDown(int button);

    bool m_discendente = false;
};

// "&Ritardi Tabelle": a new window on the game, in the MDI area when given.
frmRitTab *ApriRitardiTabelle(QMdiArea *area, int gioco);
