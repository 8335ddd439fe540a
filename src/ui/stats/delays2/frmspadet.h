// frmSpaDet ("Spazi Determinati"): every Lotto number on the ten regional wheels by space, the
// wheels ranked by the number's current delay on them: per space its delay, the wheel holding
// it now, the number's delay on that wheel and their ratio.
#pragma once

#include "finestrastatistica.h"

class frmSpaDet : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmSpaDet(QWidget *parent = nullptr);
    ~frmSpaDet() override;

    static QString paginaAiuto();

    FlexGrid *g = nullptr; // the table (the frame's grid)

    // Sorts the data rows on a column, reversing the direction of the previous sort; by value
    // when the first data row's cell reads as a number, else as text.
    void ordinaTab(int col);
    void ordina(int colonna) override { ordinaTab(colonna); }

protected:
    bool calcola(Progress &progresso) override;

private:
    void impagina();
};
