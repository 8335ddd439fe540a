// massimi ("Classifica Ritardi e Presenze"): ranks every formation of a size made of the
// game's active numbers by its current delay or its presences, on each Lotto wheel, on the
// wheels united or on groups of n wheels, with the report, the grid, the chart, the exports
// to a system and to a user table, and the detailed search of a formation.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/delays/classificaritardi.h>
#include <stats/delays/resocontoclassifica.h>

#include <array>

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class cl_archivio;
class ctlNumSel;
class frmGrafico;
class ricerca;
class tipog;

class massimi : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit massimi(QWidget *parent = nullptr);
    ~massimi() override;

    void setGioco(int ngioco);
    [[nodiscard]] int gioco() const { return m_gioco; }

    // Elabora: checks, search, report and grid; false when refused.
    bool elabora();
    // The toolbar's commands; each asks its question first.
    frmGrafico *mostraGrafico();
    bool esportaSistema();
    bool esportaTabella();
    // The double click on a "Formazione" cell: a new archive search window on it.
    ricerca *ricercaDettagliata(int riga);

    [[nodiscard]] const ClassificaRitardi::Risultato &risultato() const { return m_risultato; }

    QComboBox *Combo2 = nullptr; // sorte
    QComboBox *Combo3 = nullptr; // numbers in a formation
    QComboBox *Combo4 = nullptr; // ranking rows
    std::array<QRadioButton *, 2> Option1{}; // Ritardi, Presenze
    std::array<QRadioButton *, 2> Option2{}; // Massimi, Minimi
    std::array<QRadioButton *, 3> Option3{}; // Singole, Unite, n Ruote
    QComboBox *Combo1 = nullptr;             // n
    QCheckBox *chkconsec = nullptr;
    QCheckBox *chkunitefull = nullptr;
    QCheckBox *chkzeromais = nullptr;
    QCheckBox *chkjolly = nullptr;
    QCheckBox *Check2 = nullptr; // complete table
    ctlNumSel *ctlNumSel1 = nullptr;
    tipog *tipog1 = nullptr;
    QLabel *Label6 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    FlexGrid *griglia = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QAction *azioneTabelle = nullptr;
    QAction *azioneSistema = nullptr;
    QAction *azioneGrafico = nullptr;
    QPushButton *CmdElabora = nullptr;
    QTabWidget *SSTab1 = nullptr;

private:
    bool verificaNumeri(ClassificaRitardi::Opzioni &o);
    void avviso(const QString &testo);
    void riempiGriglia();
    void abilitaComandi(bool si);
    void grigliaMouseDown(int button, int shift, double x, double y);
    [[nodiscard]] bool chiedi(const QString &titolo, const QString &testo, int icona);

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    // The last ranking with the game and options it was made with.
    ClassificaRitardi::Risultato m_risultato;
    ClassificaRitardi::Opzioni m_opzioni;
    ResocontoClassifica::Teoria m_teoria;
    int m_giocoClassifica = 0;
    bool m_discendente = false;
};
