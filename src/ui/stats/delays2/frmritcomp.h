// frmRitComp ("Ritardi Comparati"): the eleven Lotto wheels ranked at every draw by the delays
// of their leaders (relative RR or chronological Rc) and, per place of the ranking, how many
// draws in a row the same wheel has held it, with its record; a summary of the highest ratios
// of the first place above the table.
#pragma once

#include "finestrastatistica.h"

class QComboBox;

class frmRitComp : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmRitComp(QWidget *parent = nullptr);
    ~frmRitComp() override;

    static QString paginaAiuto();

    QComboBox *Combo1 = nullptr; // Tipo Tabella: "Rit. Rel. Comp.", "Rit. Cro. Comp."
    FlexGrid *g = nullptr;       // the table (the frame's grid)
    QLabel *Text1 = nullptr;     // the run's summary (the frame's title)

    // The table has no header sort.
    void ordina(int) override {}

protected:
    bool calcola(Progress &progresso) override;

private:
    void impagina(bool relativo);
    void sommario(const QString &testo);
};
