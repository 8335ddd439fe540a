// Never-drawn triples ("Terni Vergini"): the caption its opener gives decides the run.
// "Terni Vergini per Ambo" lists the triples none of whose pairs came out on the selected
// wheels, with their statistics as an ambata play; any other caption ("Terni Vergini a
// Tutte") follows the selected numbers' triples on the ten regional wheels and lists those
// never fallen, with their falls per draw and per wheel. Elabora computes (TerniVergini in
// the core) and fills the grids; their Tags title the main window's "Tabella" prints.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QComboBox;
class QLabel;
class QTabWidget;
class vqButtons_H;

class frmTVA : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmTVA(QWidget *parent = nullptr);
    ~frmTVA() override;

    static QString paginaAiuto();
    static QString captionPerAmbo();
    static QString captionATutte();

    // Shows or hides tab i (1 and 2 are the distributions of the run on all wheels).
    Q_INVOKABLE void mostraScheda(int i, bool visibile);
    [[nodiscard]] bool schedaVisibile(int i) const;

    QLabel *Text1 = nullptr;
    QComboBox *Combo1 = nullptr; // head number: 0 none, 1..90
    QTabWidget *SSTab1 = nullptr;
    FlexGrid *grid = nullptr;
    FlexGrid *grid2 = nullptr;
    FlexGrid *grid3 = nullptr;
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *CmdElabora = nullptr;

    // A header click on the list, as the mouse does.
    void ordina(int colonna);

private:
    // Both runs: true when the run got to its list (the grids then hold it).
    bool elaboraTVA();
    bool elaboraTVTutte();
    void menuSu(FlexGrid &g);

    bool m_flag = false; // the sort direction flag of the list
    // The run on all wheels was refused: its grids stay hidden, whichever tab is chosen,
    // until the next run.
    bool m_griglieNascoste = false;
};
