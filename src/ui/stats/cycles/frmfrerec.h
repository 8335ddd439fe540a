// frmFreRec ("Presenze Ultimi Cicli"): how often each selected number came out in each of the
// last cycles of a game, oldest on the left and the current cycle on the right, with each
// cycle's dates, the number's total and mean and its best cycles highlighted; a chart of one
// number's presences per cycle.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QStatusBar;
class cl_archivio;
class tipog;
class vqButtons_H;

class frmFreRec : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmFreRec(QWidget *parent = nullptr);
    ~frmFreRec() override;

    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // "Elabora": the selection checked, then the table; true when the grid was filled.
    bool elabora();
    // The chart of one number's presences per cycle; with numero 0 the user picks it.
    void graficoPresenze(int numero = 0);

    QLabel *Text1 = nullptr;
    FlexGrid *grid = nullptr;
    QGroupBox *Frame1 = nullptr;
    tipog *tipog1 = nullptr;
    QCheckBox *chkjolly = nullptr;
    QComboBox *Combo1 = nullptr; // "Numero cicli"
    QComboBox *Combo2 = nullptr; // "Durata ciclo"
    QComboBox *Combo3 = nullptr; // "Posizione attuale"
    vqButtons_H *CmdGrafico = nullptr;
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *pannello1 = nullptr;

private:
    bool calcolaPresenze();
    void intestazione(int cicli);
    void gridMouseDown(int button, int shift, double x, double y);

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    QString m_etichettaTrascina;
    bool m_discendente = false;
};
