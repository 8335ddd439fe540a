// The properties dialog: name, author and description of a filter or a system, and the four
// lines of a system's numbers on its second tab.
#pragma once

#include <common/dialogomodale.h>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class vqButtons_H;

// frmProp: the caller fills Text1..Text3, Label4 and lblcaratt, chooses the tabs, runs
// exec() and reads the texts back when risposta is True.
class frmProp : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmProp(QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPlainTextEdit *Text3 = nullptr;
    std::array<QLabel *, 4> lblcaratt{};
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
};
