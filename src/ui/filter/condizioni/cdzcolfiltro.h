// The editor of a Colonna Filtro condition: the numbers (or weight intervals), the active
// positions, and the presence and consecutivity tables.
#pragma once

#include "editorecondizione.h"

class cdzColFiltro : public EditoreCondizione
{
    Q_OBJECT

public:
    explicit cdzColFiltro(QWidget *parent = nullptr);

    std::array<QGroupBox *, 2> Frame1{};
    MultiInt *MultiInt1 = nullptr;

protected:
    void caricaTipo(const Filtri::StatoEditore &s) override;
    void leggiTipo(Filtri::StatoEditore &s) const override;
    void clickPeso() override;
    [[nodiscard]] MultiInt *intervalli(int k) const override;
    [[nodiscard]] bool contaPerRecupero(int t, int i) const override;
    void clickNumeri() override { mostraCaselle(); }

private:
    void mostraCaselle();
};
