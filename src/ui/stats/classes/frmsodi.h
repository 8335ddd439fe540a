// frmSoDi ("Somme e Distanze Estratti"): the pairs drawn together measured as cyclometric
// distance, difference, sum, sum brought into 1..N or sum of their delays at outing; for each
// value of the kind chosen, its pairs of the number set, presences, current and record delay;
// on the Lotto the detail of one value by wheel.
#pragma once

#include <stats/classes/sommedistanze.h>
#include <stats/delays2/finestrastatistica.h>

class QComboBox;
class QLabel;
class frmgrid;
class vqButtons_H;

class frmSoDi : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmSoDi(QWidget *parent = nullptr);
    ~frmSoDi() override;

    static QString paginaAiuto();

    QComboBox *Combo1 = nullptr;  // Tipo Tabella
    vqButtons_H *CmdDett = nullptr; // Dettaglio

    // The kind of the table shown (1..5), 0 before the first one.
    [[nodiscard]] int tipo() const { return m_tipo; }
    // The detail of the value in the current row (Lotto); null when nothing opens. Not shown.
    frmgrid *dettaglio();
    // The label beside an option.
    [[nodiscard]] QLabel *etichettaDi(QWidget *controllo) const { return etichetta(controllo); }

protected:
    bool controlla() override;
    bool calcola(Progress &progresso) override;

private:
    void mostraTabella(const cl_archivio &a, const SommeDistanze::Risultato &r);
    void selezione();

    int m_tipo = 0;
    int m_n = 90;
};
