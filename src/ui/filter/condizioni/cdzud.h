// The editor of an Uguali-Distinte condition: the grouping, the measure (largest class or
// count of classes), the active positions and the presence table 1..20.
#pragma once

#include "editorecondizione.h"

class QRadioButton;

class cdzUD : public EditoreCondizione
{
    Q_OBJECT

public:
    explicit cdzUD(QWidget *parent = nullptr);

    QComboBox *cmbGruppo = nullptr;
    std::array<QRadioButton *, 2> Option1{};

protected:
    void caricaTipo(const Filtri::StatoEditore &s) override;
    void leggiTipo(Filtri::StatoEditore &s) const override;
    void clickPosizione() override;
    [[nodiscard]] bool contaPerRecupero(int t, int i) const override;
};
