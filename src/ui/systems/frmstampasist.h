// The listing print dialog of a system: several entries per line or one.
#pragma once

#include <common/dialogomodale.h>

class QCheckBox;
class vqButtons_H;

class frmstampa : public DialogoModale
{
    Q_OBJECT
public:
    explicit frmstampa(QWidget *parent = nullptr);
    QCheckBox *Check3 = nullptr;
    vqButtons_H *CmdStampa = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
    // 3 print the listing, 0 closed.
    int esito = 0;
};
