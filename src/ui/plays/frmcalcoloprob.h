// The probability calculator ("Calcolo delle Probabilità"): one of six theoretical tables of
// the window's game (TabelleProbabilita in the core), rebuilt on every change of game, table
// kind or option.
#pragma once

#include <platform/finestrafiglia.h>
#include <plays/tabelleprobabilita.h>

#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class tipog;
class vqButtons_H;

class frmCalcoloProb : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmCalcoloProb(QWidget *parent = nullptr);

    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // The table of the kind chosen, for the options as they stand.
    void elabora();
    // The options as the builders read them.
    [[nodiscard]] TabelleProbabilita::Opzioni opzioni() const;

    QLabel *Label1 = nullptr;
    QComboBox *cmbTipoTabella = nullptr;
    tipog *tipog1 = nullptr;
    QCheckBox *chkjolly = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *lblsorte = nullptr;
    QComboBox *cmbSorte = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *cmbRuote = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *Combo4 = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *lbldisclaimer = nullptr;
    std::array<QLabel *, 2> lbltitolo{};
    FlexGrid *grid = nullptr;
    vqButtons_H *CmdTabella = nullptr;

private:
    void tipoCambiato();
    void opzioneCambiata();

    int m_gioco = -1;
    Giocate::Gioco m_dati;
    bool m_aggiornando = false;
    bool m_inCaricamento = true;
};
