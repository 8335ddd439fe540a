// frmtuttonum ("Tutto su un numero"): one number's current delay, record delay, frequency,
// last hit and record draw, on every Lotto wheel, all wheels and the Nazionale, or in each of
// the other games whose numbers reach it. Computed at once and on every change.
#pragma once

#include "finestrastatistica.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class frmtuttonum : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmtuttonum(QWidget *parent = nullptr);
    ~frmtuttonum() override;

    static QString paginaAiuto();

    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr; // the numbers 1..90
    std::array<QRadioButton *, 2> Option1{}; // Lotto Italiano, Altri giochi
    QCheckBox *Check1 = nullptr; // the SuperEnalotto's Jolly

    [[nodiscard]] int numero() const;
    // Recomputes the selected view.
    void ricalcola();

protected:
    bool calcola(Progress &progresso) override;
    // The table keeps the order it is written in: a header click sorts nothing.
    void clicIntestazione(int, int) override {}

private:
    void elaboraLotto();
    void elaboraGiochi(Progress &progresso);
    void colori();
};
