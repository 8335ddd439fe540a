// "Statistiche Colonne Tabellone Analitico": the statistics of the five columns of one Lotto
// wheel's board over the Lotto archive's search range, for a chosen sorte. Computed by the
// core (StatisticheColonne) when "Elabora" is pressed.
#pragma once

#include <platform/finestrafiglia.h>

#include <array>

class FlexGrid;
class QComboBox;
class QLabel;
class QMdiArea;
class QStatusBar;
class vqButtons_H;

class frmStatColAna : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmStatColAna(QWidget *parent = nullptr);

    static QString paginaAiuto();

    // Computes and shows the statistics of the chosen wheel and sorte; false when stopped.
    bool calcolaColonne();

    QComboBox *Combo1 = nullptr; // the wheel
    QComboBox *Combo2 = nullptr; // the sorte
    FlexGrid *grid = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *CmdTabella = nullptr;
    QLabel *lbltitolo = nullptr;
    QLabel *lblsottotitolo = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *pannelloIntervallo = nullptr; // the status bar's second panel
    std::array<QLabel *, 2> Label1{};

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void interrotta();
};

// Menu "Statistic&he Colonne" and the Lotto board's "stats": a new window.
frmStatColAna *ApriStatisticheColonne(QMdiArea *area);
