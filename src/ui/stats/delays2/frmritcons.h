// frmRitCons ("Ritardi Consecutivi"): for every selected number, the sum of its current delay
// and the delays before it (n in all) and the largest such sum in the range, per selected
// Lotto wheel and for the wheels together ("Totale"), or in another game; the large current
// sums highlighted, a stacked bar chart of one pair of columns, the n delays behind a sum in
// a detail window.
#pragma once

#include "finestrastatistica.h"

#include <stats/delays2/ritardiconsecutivi.h>

class QCheckBox;
class QComboBox;
class frmGrafico;
class frmgrid;

class frmRitCons : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmRitCons(QWidget *parent = nullptr);
    ~frmRitCons() override;

    static QString paginaAiuto();

    FlexGrid *g = nullptr;      // the table (the frame's grid)
    QLabel *Text1 = nullptr;    // the summary of the table (the frame's title)
    QCheckBox *chkjolly = nullptr;
    QComboBox *Combo1 = nullptr; // N.ro Ritardi cons., 2..15
    vqButtons_H *CmdEvidenzia = nullptr;

    void ordina(int colonna) override;
    // A header click: the row of "Rit." and "Sto." sorts, the names above it do not.
    void clicIntestazione(int riga, int colonna) override;
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const override;
    // The threshold of a typed text: its leading number rounded to a whole one (halves to
    // even), 0 without one, kept within the range of the counts.
    [[nodiscard]] static std::int32_t soglia(const QString &testo);
    // The "Rit." cells at or above the threshold in yellow, the others in their column's colour.
    void evidenzia(std::int32_t soglia);
    // The stacked chart of the pair of columns headed `testo` (not shown); null, after the
    // message, when no pair has that head.
    frmGrafico *graficoColonna(const QString &testo);
    // The detail of a "Rit." cell, shown; null for any other cell and for "Totale".
    frmgrid *dettaglio(int riga, int colonna);

protected:
    void giocoImpostato() override;
    bool controlla() override;
    bool calcola(Progress &progresso) override;
    void grafico() override;
    void doppioClic() override;

private:
    void chiediSoglia();
    [[nodiscard]] std::uint32_t coloreColonna(int colonna) const;
    void larghezze();

    RitardiConsecutivi::Risultato m_tabella; // the lists of the last table
};
