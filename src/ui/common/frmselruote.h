// The wheel dialog: a wheel selector with Ok and Annulla.
#pragma once

#include "dialogomodale.h"

class SelezRuote;
class vqButtons_H;

// frmSelRuote: Ok with no wheel ticked shows a message and keeps the dialog open.
// The caller reads SelezRuote1->getVettoreSel.
class frmSelRuote : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmSelRuote(QWidget *parent = nullptr);

    SelezRuote *SelezRuote1 = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

private:
    void ok();
};
