// The generic option dialog: an explanation, a list to choose from and optional extras.
#pragma once

#include "dialogomodale.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class vqButtons_H;

// frmSistOp: callers set the caption, Label1, fill Combo1 (and optionally Combo2, the two
// column sliders), show it modally and read `risposta` and the controls.
class frmSistOp : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmSistOp(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *lblcombo2 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLineEdit *Text1 = nullptr;
    std::array<QSlider *, 2> Slider1{};
    QLabel *Label2 = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    // Shows or hides both sliders and Label2 together.
    void mostraCursori(bool visibile);
    // Sets the range of both sliders and their values (first at or below second).
    void impostaCursori(int minimo, int massimo, int primo, int secondo);

private:
    void cursoreMosso(int indice, int valore);
    bool m_cursori = false;
};
