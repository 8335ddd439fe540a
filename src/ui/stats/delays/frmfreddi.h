// frmFreddi ("Numeri Freddi (Estratti, Ambi)"): the numbers or pairs of the selection whose
// latest delays have all been long, per wheel or on the wheels together, with the run's
// delays, its length and mean, and the outcome after the range.
#pragma once

#include <platform/finestrafiglia.h>

#include <array>

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QToolBar;
class cl_archivio;
class tipog;

class frmFreddi : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmFreddi(QWidget *parent = nullptr);
    ~frmFreddi() override;

    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // Runs the analysis; true when rows were computed.
    bool elabora();

    QToolBar *Toolbar1 = nullptr;
    QAction *azioneTabella = nullptr;
    QAction *azioneElabora = nullptr;
    tipog *tipog1 = nullptr;
    QCheckBox *chkritatt = nullptr;
    QCheckBox *chkjolly = nullptr;
    QComboBox *cmbTipo = nullptr;
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    FlexGrid *grid = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    std::array<QLabel *, 4> pannelli{}; // 1..3

private:
    void cambiaTipo();
    void gridMouseDown(int button, int shift, double x, double y);
    void pannelliCorsa();

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    bool m_discendente = false;
};
