// frmMetSom ("Metodi Sommativi"): a formula picks the forecast draws; on each the number at a
// position (on the Lotto: of a wheel) plus an addendo, brought into 1..N, is looked for in the
// next draws; every addendo's hits, cycles with a hit against chance, current and record run
// of cycles without one, best addendi first.
#pragma once

#include <stats/delays2/finestrastatistica.h>

class QComboBox;
class QLineEdit;

class frmMetSom : public FinestraStatistica
{
    Q_OBJECT

public:
    explicit frmMetSom(QWidget *parent = nullptr);
    ~frmMetSom() override;

    static QString paginaAiuto();
    // The time limit of the formula on one draw, in milliseconds.
    static constexpr int kTempoMassimoMs = 2000;

    QComboBox *Combo1 = nullptr; // Ruota (Lotto)
    QComboBox *Combo2 = nullptr; // Pos.Estratto
    QComboBox *Combo3 = nullptr; // Durata gioco
    QLineEdit *Text2 = nullptr;  // Estrazione pronost.
    QComboBox *Combo4 = nullptr; // Esempi

    void ordina(int colonna) override;

protected:
    void giocoImpostato() override;
    bool controlla() override;
    bool calcola(Progress &progresso) override;

private:
    void esempio(int indice);
};
