// The add-number dialog of the system manager: the number to add to the series (or a random
// one), and whether every series or only the shorter ones get it.
#pragma once

#include <common/dialogomodale.h>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class vqButtons_H;

class frmaddnumsist : public DialogoModale
{
    Q_OBJECT
public:
    explicit frmaddnumsist(QWidget *parent = nullptr);
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    QComboBox *Combo2 = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
    // Combo2 follows Option1(1); Check1 follows the random item of Combo1.
    void aggiornaStati();
};
