// frmTAU ("Tabellone Analitico Universale"): the draws of one Lotto wheel laid out backwards
// from the end of the search range, each row showing only the numbers and the values of two
// chosen number classes that come out there for the last time, with the row's convergences;
// a convergence drags out as a forecast on the wheel of the last computation.
#pragma once

#include <stats/delays2/finestrastatistica.h>

class QComboBox;

class frmTAU : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmTAU(QWidget *parent = nullptr);
    ~frmTAU() override;

    static QString paginaAiuto();

    QComboBox *Combo1 = nullptr; // Parametro 1
    QComboBox *Combo2 = nullptr; // Parametro2
    QComboBox *Combo3 = nullptr; // Ruota

    // The header rows do not sort.
    void ordina(int colonna) override;
    // A convergence cell: its number, a tab and the computed wheel's short name.
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const override;

protected:
    bool controlla() override;
    bool calcola(Progress &progresso) override;

private:
    QString m_sigla; // wheel of the last computation
};
