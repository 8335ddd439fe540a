// The Lotto archive window: one draw at a time with its date, indices, active state, the
// 10eLotto draw computed from it, the number filters of the draw grid and seven tabs of
// statistics about the draw. It only reads the archive.
#pragma once

#include <platform/finestrafiglia.h>

#include <archivewin/cl_evidenziatore.h>

#include <array>
#include <utility>

class ChartControl;
class cl_archivio;
class cl_stampa;
class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolBar;

class archivio2 : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit archivio2(QWidget *parent = nullptr);

    // Moves to the draw of that date, or of the day before or after it; a null date asks the
    // date first (date dialog). False when cancelled or when no draw lies within one day
    // (then the message of "estrnontrovata" and the window stays on its draw).
    bool vaiaData(const QDate &datavai);
    // Moves to a draw index; false when outside the archive.
    bool vaiANumero(int numero);
    // Go to a draw number as typed: empty does nothing, a value outside the archive gives
    // the message of "valorenonvalido"; halves round to even. True when the window moved.
    bool VaiANumero(const QString &risposta);
    // The toolbar's "vaianum": asks the number, then VaiANumero.
    void VaiANumero();
    // The draw of a date: the first draw in archive order dated that day, else the first
    // dated the day before or after; 0 when none.
    [[nodiscard]] static int trovaData(const cl_archivio &lotto, const QDate &data);
    // Copies the shown draw as text (title line and one line per wheel) to the clipboard.
    void CopiaEstrazione();
    [[nodiscard]] QString testoCopia() const;
    // The print lines of the shown draw: title, subtitles (voce1), the draw table, and the
    // grid of the current tab (voce2).
    void componiStampa(cl_stampa &lavoro, bool voce1, bool voce2) const;
    // Reads the shown draw aloud (a second click stops the reading).
    void Leggi();
    // After a change of the Lotto archive: the scroll range follows the archive and the
    // window shows draw mostra (clamped), or stays on its draw.
    Q_INVOKABLE void aggiornaArchivio();
    void aggiornaArchivio(int mostra);
    // Commands of the toolbar that change the archive, on the shown draw: insert after it,
    // delete it, move a draw, exchange two draws. True when the archive changed.
    bool inserisciDopo();
    bool cancellaEstrazione();
    bool spostaEstrazione();
    bool scambiaEstrazioni();

    int EstrazioneCorrente = 0;
    cl_evidenziatore EvidenziatoreRuota;
    cl_evidenziatore EvidenziatoreFiltro;
    std::array<bool, 12> RuotaAttiva{};
    bool InCaricamento = false;
    bool NumeroEvidenziato = false;
    bool AmboEvidenziato = false;

    // Controls.
    QToolBar *Toolbar1 = nullptr;
    QAction *azVaiNum = nullptr, *azVaiData = nullptr, *azCopia = nullptr, *azPrint = nullptr;
    QAction *azInserisci = nullptr, *azCancella = nullptr, *azSalva = nullptr, *azCambiaData = nullptr,
            *azSposta = nullptr, *azScambia = nullptr;
    QPushButton *CmdLeggi = nullptr;
    FlexGrid *tabestr = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QLabel *lbltitolo = nullptr;
    std::array<QLabel *, 4> lblsottotitolo{};
    QTabWidget *SSTab1 = nullptr, *SSTab2 = nullptr;
    QLabel *lbl10elotto = nullptr;
    QPushButton *cmdarc10l = nullptr, *CmdCopy10L = nullptr;
    // Filter tab.
    QComboBox *cmbFiltro = nullptr, *cmbFiltroPredef = nullptr;
    QPushButton *cmdFiltroLibero = nullptr, *cmdColoreManuale = nullptr;
    QLineEdit *txtlibero = nullptr;
    // SDD.
    QComboBox *Combo8 = nullptr, *Combo4 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check4 = nullptr, *Check5 = nullptr;
    std::array<QPushButton *, 3> CmdColore{};
    FlexGrid *sodi = nullptr;
    // Ruota.
    QComboBox *Combo2 = nullptr;
    FlexGrid *grruo = nullptr;
    QPushButton *Command1 = nullptr;
    // Altre Stat.
    FlexGrid *grstat = nullptr;
    ChartControl *crt = nullptr;
    std::array<QRadioButton *, 2> Option5{};
    QComboBox *Combo7 = nullptr;
    QGroupBox *Frame6 = nullptr;
    std::array<QCheckBox *, 5> Check6{};
    std::array<QComboBox *, 5> Combo9{};
    // Sortiti.
    QComboBox *cmbSortNoSort = nullptr, *Combo3 = nullptr;
    std::array<QRadioButton *, 2> Option2{};
    QCheckBox *Check3 = nullptr, *chkisotopi = nullptr;
    FlexGrid *sortiti = nullptr, *gridrip = nullptr;
    QWidget *frasort = nullptr, *franosort = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    // D/C/F.
    std::array<QRadioButton *, 2> Option4{};
    std::array<QComboBox *, 3> Combo5{};
    FlexGrid *dcfgrid = nullptr;
    // Ambi.
    QComboBox *Combo10 = nullptr;
    FlexGrid *gridambi = nullptr;
    // Estrazione.
    QPlainTextEdit *txtanalisi = nullptr, *txtambirip = nullptr, *Text2 = nullptr;

    void MostraEstrazione();
    void StampaEstrazione();
    void EvidenziaAmbo(int ruota, int ambo);
    void RipristinaAmbo(int ruota, int ambo);
    void EvidenziaNumero(int numero);
    void RipristinaNumero(int numero);
    void EvidenziaCella(int riga, int colonna);
    void RipristinaCella(int riga, int colonna);
    // Mouse on the grids that mark draw-grid cells (button 1 left, 2 right; row and column
    // of the grid cell under the pointer).
    void sodiMouseDown(int button, int riga, int colonna);
    void sodiMouseUp(int button, int riga, int colonna);
    void dcfMouseDown(int button, int riga, int colonna);
    void dcfMouseUp(int button, int riga, int colonna);
    // A click on the wheel-name column (row 0 toggles every wheel).
    void toggleRuota(int riga);

protected:
    bool event(QEvent *event) override;

private:
    void costruisciTabs();
    void TabellaSDD();
    void RiempiValoriSDD();
    void UltimeEstrazioniRuota();
    void NumeriSortiti();
    void TabellaDCF();
    void ColoraDCF();
    void AnalisiEstrazione();
    void StatisticheAmbi();
    void StatisticheRuote(int k);
    void EvidenziaStatistiche();
    void filtroCambiato();

    std::array<std::uint32_t, 12> m_coloriNumero{};
    std::uint32_t m_coloreAmbo1 = 0, m_coloreAmbo2 = 0;
    // What the last press marked: wheel and pair, wheel and position, number.
    std::pair<int, int> m_amboMarcato{0, 0}, m_cellaMarcata{0, 0};
    int m_numeroMarcato = 0;
    void dopoModifica(bool fatto, int mostra);
};
