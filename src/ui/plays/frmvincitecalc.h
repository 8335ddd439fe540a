// The winnings calculator ("Calcolo Vincite"): the numbers played and hit, the estratto
// determinato positions and ambetti hit (Lotto) or the gold numbers hit (10eLotto), and a
// stake typed over each bet kind's cell; every change recomputes the grid (CalcoloVincite in
// the core).
#pragma once

#include <platform/finestrafiglia.h>
#include <plays/calcolovincite.h>

#include <array>

class CvCaption;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class txteuro;
class vqButtons_H;

class frmVinciteCalc : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmVinciteCalc(QWidget *parent = nullptr);

    // The numbers played, as the number selector hands them back; false (nothing changed)
    // when the text is refused.
    bool impostaNumeri(const QString &testo);
    // Opens the stake editor over a cell when it is in play; false otherwise.
    bool modificaPosta(int riga, int colonna);
    // The grid for the controls as they stand.
    void calcolaVincite();
    // "Reset Poste".
    void azzeraPoste();
    [[nodiscard]] const CalcoloVincite::Dati &dati() const { return m_dati; }

    QComboBox *cmbGioco = nullptr;
    QPushButton *CmdNumeri = nullptr;
    std::array<QLabel *, 7> Label1{};
    QLabel *lblnumeri = nullptr;
    QComboBox *cmbNumIndov = nullptr;
    std::array<QCheckBox *, 5> chkdet{};
    QComboBox *cmbNAmbettiInd = nullptr;
    QComboBox *cmbNOroIndov = nullptr;
    QCheckBox *Check1 = nullptr;
    FlexGrid *gridcalc = nullptr;
    txteuro *txtEuro2 = nullptr;
    vqButtons_H *CmdPrint = nullptr;
    vqButtons_H *cmdReset = nullptr;
    QLabel *Label2 = nullptr;
    CvCaption *CvCaption1 = nullptr;

private:
    void scegliNumeri();
    void giocoCambiato();
    void riempiIndovinati();
    void riempiAmbetti();
    void confermaPosta();
    void leggiControlli();

    CalcoloVincite::Dati m_dati;
    int m_rigaPosta = -1;
    bool m_inCalcolo = false;
    bool m_caricata = false;
};
