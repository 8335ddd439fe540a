// The number and formation selector ("Selettore Formazioni") and its entry point.
#pragma once

#include "dialogomodale.h"

class QCheckBox;
class QLabel;
class ctlNumSel;
class ListaSpunte;
class vqButtons_H;

// frmSelNum: a number grid sized to the game, the "Aggiungi a formazioni esistenti" box
// (shown on request), a wheel list for the Lotto and a "Numero jolly" box for the others.
class frmSelNum : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmSelNum(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QCheckBox *Check1 = nullptr;
    ctlNumSel *ctlNumSel1 = nullptr;
    ListaSpunte *List1 = nullptr;  // the wheels (Lotto only)
    QCheckBox *chkjolly = nullptr; // "Numero jolly" (other games)
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    void setGioco(int gioco);
    // Preselects the numbers of formations separated by ";" (messages shown). True when the
    // text is empty or at least one formation was read.
    bool setNum(const QString &nums);
    // The selected numbers ascending, two digits, joined by ".".
    [[nodiscard]] QString getNumStr() const;

private:
    int m_gioco = 0;
};

namespace Principale {

// Lets the user pick numbers for a game, starting from the formations in `testo`. On
// confirmation `testo` becomes the chosen numbers ("05.12.33"), followed by ";" when the
// "add" box was offered and ticked, and the result is true; otherwise `testo` is unchanged.
bool ScegliNumeri(QString &testo, bool mostraAggiungi, int gioco, QWidget *owner = nullptr);

} // namespace Principale
