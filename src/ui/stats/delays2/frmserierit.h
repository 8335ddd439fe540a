// frmSerieRit ("Serie di Ritardi"): for every selected number (on every selected Lotto wheel)
// how many of its latest delays keep one trend, longest series first, with the delays read.
#pragma once

#include "finestrastatistica.h"

class QCheckBox;

class frmSerieRit : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmSerieRit(QWidget *parent = nullptr);
    ~frmSerieRit() override;

    static QString paginaAiuto();

    QCheckBox *chkjolly = nullptr;
    QCheckBox *Check1 = nullptr; // Considera il ritardo attuale nella serie

    void ordina(int colonna) override;
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const override;

protected:
    void giocoImpostato() override;
    bool controlla() override;
    bool calcola(Progress &progresso) override;
};
