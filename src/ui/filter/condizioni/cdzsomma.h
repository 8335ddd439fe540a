// The editor of the Somma and Rango conditions: the numbers to add (Somma), the active
// positions, the allowed intervals and the recovery intervals with their level.
#pragma once

#include "editorecondizione.h"

class cdzSomma : public EditoreCondizione
{
    Q_OBJECT

public:
    explicit cdzSomma(QWidget *parent = nullptr);

    std::array<QGroupBox *, 2> Frame1{};
    QGroupBox *Frame2 = nullptr;
    MultiInt *MultiInt1 = nullptr;
    MultiInt *MultiInt2 = nullptr;
    QCheckBox *Check2 = nullptr;

protected:
    void caricaTipo(const Filtri::StatoEditore &s) override;
    void leggiTipo(Filtri::StatoEditore &s) const override;
    void clickPeso() override;
    [[nodiscard]] MultiInt *intervalli(int k) const override;

private:
    void check2Click();
};
