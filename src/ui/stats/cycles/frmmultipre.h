// frmMultiPre ("Presenze Multiple"): for the Lotto, on how many of the selected wheels at once
// each selected number, or each pair of selected numbers, came out, with one of seven views
// of the count (presences, delays, records, their ratio, last wheels, dates), redrawn from the
// last count without counting again.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/cycles/presenzemultiple.h>

#include <optional>

class FlexGrid;
class QComboBox;
class QLabel;
class vqButtons_H;

class frmMultiPre : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmMultiPre(QWidget *parent = nullptr);
    ~frmMultiPre() override;

    // "Elabora": the count after checking the selected numbers and wheels.
    void cmdElabora();
    // The chosen view of the last count.
    void mostraTabella();
    // Sorts the data rows on a column as a click on its header does.
    void ordina(int colonna);

    QLabel *Text1 = nullptr;
    FlexGrid *grid = nullptr;
    QComboBox *Combo2 = nullptr; // "Estratti", "Coppie"
    QComboBox *Combo1 = nullptr; // the seven views
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *CmdElabora = nullptr;

private:
    void gridMouseDown(int button, int shift, double x, double y);

    std::optional<PresenzeMultiple::Risultato> m_conta;
    int m_ordine = 0;
};
