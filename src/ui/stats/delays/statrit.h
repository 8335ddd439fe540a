// statrit ("Statistiche Ritardi"): with which delays numbers, pairs or triples of the
// chosen game come out, by single delay length or by seven bands of lengths, with the
// frequency and share of each class, its current and record delay and its last exit.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/delays/statisticheritardi.h>

#include <array>
#include <memory>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;
class cl_archivio;
class frmGrafico;
class tipog;

class statrit : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit statrit(QWidget *parent = nullptr);
    ~statrit() override;

    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }

    QComboBox *cmbSorte = nullptr;
    QCheckBox *Check1 = nullptr;   // drop the lengths never seen
    QCheckBox *chkjolly = nullptr;
    QCheckBox *Check2 = nullptr;   // by bands
    tipog *tipog1 = nullptr;
    QPushButton *CmdElabora = nullptr;
    QPushButton *CmdGrafico = nullptr;
    QTabWidget *SSTab1 = nullptr;
    std::array<QScrollBar *, 6> FlatScrollBar1{};
    std::array<QLabel *, 8> Label1{}; // 1..7: the bands' ranges
    QLabel *lblruota = nullptr;
    FlexGrid *grid = nullptr;

    void elabora();
    frmGrafico *grafico();

private:
    void aggiornaFasce(int k);
    void riempiGriglia();
    void gridMouseDown(int button, int shift, double x, double y);

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    StatisticheRitardi::Risultato m_risultato;
    // The archive and the wheels-and-range caption of the last count: the table rebuilt from
    // it keeps them when the game, wheels or range have changed since.
    const cl_archivio *m_archivioContato = nullptr;
    QString m_intestazione;
    bool m_discendente = false;
    bool m_inAggiornamento = false;
};
