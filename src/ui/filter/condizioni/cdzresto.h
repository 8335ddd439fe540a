// The editor of a Resti condition: the divisor 2..10 and the allowed remainders.
#pragma once

#include "editorecondizione.h"

class QSpinBox;

class cdzResto : public EditoreCondizione
{
    Q_OBJECT

public:
    explicit cdzResto(QWidget *parent = nullptr);

    QSpinBox *UpDown1 = nullptr;
    QLabel *lblDivisore = nullptr;

protected:
    void caricaTipo(const Filtri::StatoEditore &s) override;
    void leggiTipo(Filtri::StatoEditore &s) const override;
    [[nodiscard]] bool contaPerRecupero(int t, int i) const override;

private:
    void cambioDivisore();
};
