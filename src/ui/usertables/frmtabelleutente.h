// The statistics window of the user tables: for the chosen table of the game's number set,
// every group of every formation with its delay, record delay, frequency and index.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class frmMultiTab;
class QAction;
class QCheckBox;
class QComboBox;
class QToolBar;
class cl_tabelle;
class tipog;

class frmTabelleUtente : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmTabelleUtente(QWidget *parent = nullptr);

    tipog *tipog1 = nullptr;
    QComboBox *Combo1 = nullptr; // tables
    QComboBox *Combo2 = nullptr; // sorte
    QCheckBox *chkJolly = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QAction *azElabora = nullptr, *azRuote = nullptr, *azEditor = nullptr;

    // Refills the lists for the game of the selector.
    void impostaGioco();
    // Runs the statistics; the result window (not shown when `mostra` is false), or nullptr.
    frmMultiTab *Elabora(bool mostra = true);

protected:
    bool event(QEvent *event) override;

private:
    void riempiTabelle(const cl_tabelle &tabelle);
    // The table whose name the list shows (0: none). The list may be older than the tables
    // (the editor changed them since): it is then filled again, that table still chosen.
    int tabellaScelta(const cl_tabelle &tabelle);
};

// A new window, shown.
frmTabelleUtente *ApriTabelleUtente();
