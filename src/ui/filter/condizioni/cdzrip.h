// The editor of a Ripetizioni condition: the game and wheel, the archive positions and the
// recent draws looked at, and either the per-draw link with its two tables or the sum of
// the repetitions against intervals.
#pragma once

#include "editorecondizione.h"

class QListWidget;
class QRadioButton;
class tipog;

class cdzRip : public EditoreCondizione
{
    Q_OBJECT

public:
    explicit cdzRip(QWidget *parent = nullptr);

    tipog *tipog1 = nullptr;
    QComboBox *comboRuota = nullptr;
    QLabel *etichettaRuota = nullptr; // Label6(1)
    QListWidget *listpos = nullptr;
    QListWidget *List1 = nullptr;
    std::array<vqButtons_H *, 8> CmdLast{};
    std::array<QRadioButton *, 2> Option1{};
    QWidget *frasingola = nullptr;
    QWidget *framultipla = nullptr;
    QComboBox *Combo3 = nullptr;
    QComboBox *Combo4 = nullptr;
    MultiInt *MultiInt1 = nullptr;
    MultiInt *MultiInt2 = nullptr;
    QCheckBox *Check2 = nullptr;

    // Fills the archive positions and the 180 recent draws for the game and wheel shown.
    void cambiagioco();

protected:
    void caricaTipo(const Filtri::StatoEditore &s) override;
    void leggiTipo(Filtri::StatoEditore &s) const override;
    void clickPosizione() override;
    [[nodiscard]] MultiInt *intervalli(int k) const override;

private:
    void option1Click();
    void check2Click();
    void selezionaUltime(int n);
};
