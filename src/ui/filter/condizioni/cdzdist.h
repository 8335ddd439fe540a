// The editor of a Distanze condition: the measure (minimum, mean, maximum distance, the
// presences of one distance, the distance between two positions) and its limits.
#pragma once

#include "editorecondizione.h"

class CampoFiltrato;
class QRadioButton;
class QScrollBar;

class cdzDist : public EditoreCondizione
{
    Q_OBJECT

public:
    explicit cdzDist(QWidget *parent = nullptr);

    std::array<QRadioButton *, 5> Option1{};
    QCheckBox *chkcombdist = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *frameint = nullptr;
    QGroupBox *framePres = nullptr;
    QGroupBox *frameDS = nullptr;
    MultiInt *MultiInt1 = nullptr;
    MultiInt *MultiInt2 = nullptr;
    MultiInt *MultiInt3 = nullptr;
    MultiInt *MultiInt4 = nullptr;
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check3 = nullptr;
    QComboBox *Combo2 = nullptr; // the distance whose presences are counted
    CampoFiltrato *Text1 = nullptr;
    QComboBox *Combo3 = nullptr;
    QComboBox *Combo4 = nullptr;
    std::array<CvTristate *, 10> dis{};
    QScrollBar *VScroll1 = nullptr;
    std::array<vqButtons_H *, 2> cmdTuNe{};

    [[nodiscard]] std::int16_t getDS(int i) const;
    void setDS(int i, int valore);
    void disDS();

protected:
    void caricaTipo(const Filtri::StatoEditore &s) override;
    void leggiTipo(Filtri::StatoEditore &s) const override;
    void clickPeso() override;
    [[nodiscard]] MultiInt *intervalli(int k) const override;

private:
    [[nodiscard]] int misura() const;
    void layoutMisura();
    void regolaPesi();
    void clickDistanza(int k);
    void aggiornaDS();

    std::array<std::int16_t, 90> m_tabellaDS{};
};
