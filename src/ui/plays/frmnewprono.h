// The new forecast dialog ("Nuovo Pronostico", "Edita Pronostico" when editing): the game,
// the numbers, the Lotto wheels or all of them and the sorte; "Ok" checks the choice.
#pragma once

#include <common/dialogomodale.h>

class ctlNumSel;
class QCheckBox;
class QComboBox;
class QLabel;
class SelezRuote;
class tipog;
class vqButtons_H;

class frmnewprono : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmnewprono(QWidget *parent = nullptr);

    // Sets the dialog up for a game (0..7): its numbers, its sorte list, the wheels for the Lotto.
    void setGioco(int nuovogioco);
    // The checks of "Ok"; true when the dialog is confirmed.
    bool ok();
    // The wheels field of the forecast: the game's code, "Tu" or the chosen wheels.
    [[nodiscard]] QString testoRuote() const;

    tipog *tipog1 = nullptr;
    ctlNumSel *ctlNumSel1 = nullptr;
    QCheckBox *chktutte = nullptr;
    SelezRuote *SelezRuote1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

private:
    int m_gioco = 0;
    int m_minimo = 1, m_massimo = 10;
};
