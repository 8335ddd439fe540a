// The date dialog: a year list with "<" and ">", a calendar limited to that year.
#pragma once

#include "dialogomodale.h"

#include <QDate>

class QCalendarWidget;
class QComboBox;
class QLabel;
class vqButtons_H;

// frmmonth: caller order is Combo1 index (year - 1871), MonthView1 value, scrividata, exec,
// then `risposta` and Value().
class frmmonth : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmmonth(QWidget *parent = nullptr);

    QComboBox *Combo1 = nullptr;
    vqButtons_H *CmdPrecedente = nullptr; // "<"
    vqButtons_H *CmdSuccessivo = nullptr; // ">"
    QCalendarWidget *MonthView1 = nullptr;
    QLabel *Label1 = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    // The calendar's date (MonthView1.Value).
    [[nodiscard]] QDate Value() const;
    void setValue(const QDate &data);
    // Writes "Data selezionata: " and the calendar's date into Label1.
    void scrividata();

private:
    void annoScelto(int indice);
};
