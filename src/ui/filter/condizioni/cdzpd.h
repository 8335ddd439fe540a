// The editor of the Pari, Dispari, Consecutivi and Specchi conditions: the active positions
// and the presence and consecutivity tables, whose rows follow the positions.
#pragma once

#include "editorecondizione.h"

class cdzPD : public EditoreCondizione
{
    Q_OBJECT

public:
    explicit cdzPD(QWidget *parent = nullptr);

    // The kind shown (2, 3, 6 or 9), set before any position box is touched.
    int tipo = 0;

protected:
    void caricaTipo(const Filtri::StatoEditore &s) override;
    void leggiTipo(Filtri::StatoEditore &s) const override;
    void clickPosizione() override;
    [[nodiscard]] int ultimaVoce() const override;
    [[nodiscard]] bool contaPerRecupero(int t, int i) const override;
};
