// frmRitGlob ("Ritardi Globali"): per Lotto wheel, for all wheels and the Nazionale, the sum
// of the N largest current delays of the selected numbers, its record in the range with the
// draw, their ratio and the N numbers; a stacked bar chart of present and record, and the
// wheel's analytic board at a record's draw on a double click of its date.
#pragma once

#include "finestrastatistica.h"

class QComboBox;
class frmGrafico;
class frmgrid;

class frmRitGlob : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmRitGlob(QWidget *parent = nullptr);
    ~frmRitGlob() override;

    static QString paginaAiuto();

    QComboBox *Combo1 = nullptr; // Numero Ritardi, 2..30

    void ordina(int colonna) override;
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const override;
    // The bar chart of the ten regional wheels (not shown).
    [[nodiscard]] frmGrafico *graficoRitardi();
    // The board of the wheel at the record date of a grid cell; null when the cell has none.
    frmgrid *apriDataRecord(int riga, int colonna);

protected:
    bool calcola(Progress &progresso) override;
    void grafico() override;
    void doppioClic() override;

private:
    void intestazioni(int n);
};
