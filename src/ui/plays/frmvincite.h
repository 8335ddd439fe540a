// The prize table ("Tabella Vincite"): what every winning outcome of a Lotto play or of a
// 10eLotto ticket pays for one stake, with its equity index; recomputed (TabellaPremi in the
// core) on every change of game, stake, withholding, all wheels or gold variant.
#pragma once

#include <platform/finestrafiglia.h>

class CvCaption;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class txteuro;
class vqButtons_H;

class frmvincite : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmvincite(QWidget *parent = nullptr);

    // The table for the controls as they stand.
    void calcolaTabella();
    // The game of the main window's draws bar: the Lotto or the 10eLotto.
    [[nodiscard]] int giocoBarra() const;

    QComboBox *Combo1 = nullptr; // game
    QLabel *Label1 = nullptr;
    txteuro *txtEuro1 = nullptr;
    QCheckBox *Check1 = nullptr; // withholding
    QCheckBox *Check2 = nullptr; // all wheels
    QLabel *Label2 = nullptr;
    QComboBox *Combo2 = nullptr; // gold variant
    QLabel *lblDisclaimer = nullptr;
    QGroupBox *Frame1 = nullptr;
    CvCaption *CvCaption1 = nullptr;
    FlexGrid *grid = nullptr;
    vqButtons_H *CmdTabella = nullptr;

private:
    void giocoCambiato();
    bool m_caricata = false;
};
