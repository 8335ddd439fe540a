// frmStatPrimiRit ("Statistiche Primi Ritardatari"): the back-test of playing, on every Lotto
// wheel, its N most delayed numbers for the next draw: per wheel the evaluations since the
// last success, the last and the record success with their numbers, the successes, the N
// numbers at the end of the range and the spread of their delays.
#pragma once

#include "finestrastatistica.h"

class QComboBox;
class QLabel;

class frmStatPrimiRit : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmStatPrimiRit(QWidget *parent = nullptr);
    ~frmStatPrimiRit() override;

    static QString paginaAiuto();

    QLabel *lblsottotitolo = nullptr;
    QComboBox *Combo3 = nullptr; // Numero numeri, 1..20
    QComboBox *Combo2 = nullptr; // Sorte, Ambata..Cinquina

    void ordina(int colonna) override;
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const override;

protected:
    bool controlla() override;
    bool calcola(Progress &progresso) override;

private:
    void intestazioni();
};
