// The parameters dialog of the pair and triple table searches: minimum delay, number of
// intact entries ("Almeno"), the kind of search, the group size of the intact sincrononi
// and the wheels.
#pragma once

#include <common/dialogomodale.h>
#include <stats/boards/ricerchetabelloneambi.h>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SelezRuote;
class vqButtons_H;

class RicTabAmbi : public DialogoModale
{
    Q_OBJECT

public:
    explicit RicTabAmbi(QWidget *parent = nullptr);

    // The parameters as chosen; nullopt with the message to show when one is not valid.
    [[nodiscard]] std::optional<TabelloneAmbi::ParametriRicerca> parametri(QString *errore) const;

    QLineEdit *Text1 = nullptr;      // minimum delay
    QLabel *Label2 = nullptr;        // "N.ro Ambi" / "N.ro Terni"
    QComboBox *Combo1 = nullptr;     // N, 1..10
    QCheckBox *Check1 = nullptr;     // "Almeno"
    std::array<QRadioButton *, 3> Option1{};
    QComboBox *Combo2 = nullptr;     // "Terzine", "Quartine", "Cinquine"
    SelezRuote *SelezRuote1 = nullptr;
    vqButtons_H *CmdCerca = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;
};
