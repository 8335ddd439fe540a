// frmInst ("Equilibrio Instabile"): the pairs or triples of the selected numbers ranked by the
// consecutive cycles, up to the latest complete one, in which their numbers came out equally
// often, with the longest such run they had before; sortable, draggable, printable.
#pragma once

#include <platform/finestrafiglia.h>

#include <stats/cycles/equilibrioinstabile.h>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class cl_archivio;
class tipog;
class vqButtons_H;

class frmInst : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmInst(QWidget *parent = nullptr);
    ~frmInst() override;

    void setGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // "Elabora": the checks, then the computation; false when refused or stopped with Esc.
    bool elabora();

    tipog *tipog1 = nullptr;
    QComboBox *Combo1 = nullptr; // Coppie / Terzine
    QComboBox *Combo2 = nullptr; // Separate / Unite
    QComboBox *Combo3 = nullptr; // durata 1..36
    QComboBox *Combo4 = nullptr; // minimo 0..5
    QCheckBox *chkjolly = nullptr;
    QCheckBox *chkeqpuro = nullptr;
    QCheckBox *chkciclicompl = nullptr;
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    QLabel *label1 = nullptr;
    QLabel *label2 = nullptr;
    FlexGrid *grid = nullptr;

private:
    void formatta(int righe, bool terzine);
    void gridMouseDown(int button, int shift, double x, double y);

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    bool m_verso = false; // the direction of the last header sort
};
