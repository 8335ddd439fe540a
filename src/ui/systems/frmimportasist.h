// The import dialog: how many characters to skip at the start of every line, then the source
// (a text file or the clipboard).
#pragma once

#include <common/dialogomodale.h>

class QComboBox;
class vqButtons_H;

class frmImportaSist : public DialogoModale
{
    Q_OBJECT
public:
    explicit frmImportaSist(QWidget *parent = nullptr);
    QComboBox *Combo1 = nullptr;
    vqButtons_H *Command1 = nullptr;
    vqButtons_H *Command2 = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
    // 0 cancelled, 1 a file chosen (nfiletxt), 2 paste from the clipboard.
    int scelta = 0;
    QString nfiletxt;
};
