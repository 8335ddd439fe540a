// frmMaxSto ("Massimi Ritardi Storici"): the twenty longest delays closed by the
// combinations of the selected numbers at a sorte, read against the theoretical mean of
// the maximum delays, with the summary, the record's progression chart and the table menu.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/delays/ritardistorici.h>

#include <QList>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class cl_archivio;
class frmGrafico;
class tipog;

class frmMaxSto : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmMaxSto(QWidget *parent = nullptr);
    ~frmMaxSto() override;

    void setGioco(int ngioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // Elabora: the checks, then a run; true when a run completed.
    bool elabora();
    // The positions dialog; false when cancelled.
    bool scegliPosizioni();
    // The chart of the record's progression (after a completed run).
    frmGrafico *graficoStorico();

    [[nodiscard]] const RitardiStorici::Risultato &risultato() const { return m_risultato; }
    [[nodiscard]] double mtmr() const { return m_mtmr; }

    tipog *tipog1 = nullptr;
    QComboBox *Combo1 = nullptr; // numbers per combination
    QComboBox *Combo2 = nullptr; // sorte
    QComboBox *Combo3 = nullptr; // Unite, Separate
    QCheckBox *Check1 = nullptr; // chart after a run
    QPushButton *CmdElabora = nullptr;
    QPushButton *CmdTabella = nullptr;
    QPushButton *cmdPos = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    FlexGrid *g = nullptr;
    QList<bool> posizioniAttive; // 1..20

private:
    bool corsa();
    void riempiGriglia();
    void grigliaMouseDown(int button, int shift, double x, double y);

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    RitardiStorici::Risultato m_risultato;
    double m_mtmr = 0.0;
};
