// The options of a desktop note: title, address, alarm and background colour.
#pragma once

#include <common/dialogomodale.h>

#include <cstdint>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class vqButtons_H;

class frmoptNota : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmoptNota(QWidget *parent = nullptr);

    QLineEdit *Text1 = nullptr;         // title
    QLineEdit *Text2 = nullptr;         // address opened by a double click
    QCheckBox *chkallarme = nullptr;
    QDateEdit *DTPicker1 = nullptr;     // alarm date
    QTimeEdit *DTPicker2 = nullptr;     // alarm time
    QPushButton *CmdColoreSfondo = nullptr;
    vqButtons_H *CmdSalva = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    // The colour the colour button shows (0x00BBGGRR).
    [[nodiscard]] std::int32_t colore() const;
    void impostaColore(std::int32_t colore);
    // The alarm moment of the two pickers (local day number) and back.
    [[nodiscard]] double dataAllarme() const;
    void impostaDataAllarme(double data);

private:
    std::int32_t m_colore = 0;
};
