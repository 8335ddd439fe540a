// frmRitRec ("Ritardi Recenti"): the last delays one by one of every selected number of a
// game, or every pair of selected numbers, with their sum and spread, and the chart of one
// row. The model of the statistics frame.
#pragma once

#include "finestrastatistica.h"

#include <stats/delays2/ritardirecenti.h>

class QCheckBox;
class QComboBox;
class frmGrafico;

class frmRitRec : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmRitRec(QWidget *parent = nullptr);
    ~frmRitRec() override;

    static QString paginaAiuto();

    QComboBox *Combo1 = nullptr; // Formazioni
    QComboBox *Combo2 = nullptr; // Numero Ritardi
    QComboBox *Combo3 = nullptr; // Capogioco
    QCheckBox *Check1 = nullptr; // Somma con rit. attuale
    QCheckBox *chkjolly = nullptr;

    // The chart of the row labelled `etichetta` (the chooser's answer); null when none.
    frmGrafico *graficoRiga(const QString &etichetta);

protected:
    void giocoImpostato() override;
    bool controlla() override;
    bool calcola(Progress &progresso) override;
    void grafico() override;

private:
    void cambiaModo();
    void larghezze(int k);

    int m_k = 0;
};
