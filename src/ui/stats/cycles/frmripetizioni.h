// frmRipetizioni ("Ripetizioni"): for the Lotto, how often the selected numbers drawn at the
// detection positions come out again at the repetition positions: the general table (the
// next draw, one to three repeated numbers per wheel) or the per-number table (the next
// 1..18 draws, on the same or on any selected wheel).
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/cycles/ripetizioni.h>

#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class vqButtons_H;

class frmRipetizioni : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmRipetizioni(QWidget *parent = nullptr);
    ~frmRipetizioni() override;

    // "Elabora": the chosen table into the grid after checking the selected numbers.
    void cmdElabora();
    // Sorts the data rows on a column as a click on its header does.
    void ordina(int colonna);

    QLabel *Text1 = nullptr;
    FlexGrid *grid = nullptr;
    QComboBox *Combo1 = nullptr; // "Generale", "Per numero"
    QLabel *Label2 = nullptr;
    QComboBox *Combo2 = nullptr; // 1..18 following draws
    QCheckBox *Check1 = nullptr; // "Ruote incrociate"
    std::array<QCheckBox *, 5> chkrip{};
    std::array<QCheckBox *, 5> chkrip2{};
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *CmdElabora = nullptr;

private:
    [[nodiscard]] Ripetizioni::Posizioni posizioni() const;
    bool elabora();
    bool tabellaGenerale();
    bool tabellaPerNumero();
    void cambiaTabella();
    void gridMouseDown(int button, int shift, double x, double y);

    int m_ordine = 0;
};
