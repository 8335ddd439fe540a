// The quick test of a play ("Test Rapido Giocata"): numbers, wheel or positions, extra
// numbers, start draw and duration; every change runs the test again at once (TestGiocata in
// the core) and lists the draws with the summary under the grid.
#pragma once

#include <platform/finestrafiglia.h>
#include <plays/testgiocata.h>

#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class cl_archivio;
class ctlNumSel;
class tipog;

class frmtestgiocata : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmtestgiocata(QWidget *parent = nullptr);

    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // The test for the choices as they stand.
    void elabora();
    // The start moved to a draw (the picker takes its date).
    void impostaInizio(int estrazione);
    // The play as the controls give it.
    [[nodiscard]] TestGiocata::Giocata giocata() const;

    tipog *tipog1 = nullptr;
    std::array<QLabel *, 5> Label1{};
    ctlNumSel *ctlNumSel1 = nullptr;
    QComboBox *Combo1 = nullptr; // wheel
    QListWidget *List1 = nullptr; // positions
    std::array<QPushButton *, 2> cmdSelTuNe{};
    QGroupBox *frameX = nullptr;
    QComboBox *cmbExtra1 = nullptr;
    QComboBox *cmbExtra2 = nullptr;
    QDateTimeEdit *DTPicker1 = nullptr;
    QPushButton *CmdEstrPrec = nullptr;
    QPushButton *CmdEstrSucc = nullptr;
    QLabel *lbldata = nullptr;
    QComboBox *Combo2 = nullptr; // duration
    QCheckBox *chkneg = nullptr;
    QLabel *lblavvertenza = nullptr;
    FlexGrid *grid = nullptr;

private:
    void dataCambiata();
    void sposta(bool avanti);
    void selezionaPosizioni(bool tutte);

    int m_gioco = -1;
    cl_archivio *m_archivio = nullptr;
    bool m_pronto = false;
};
