// The Lotto archive window: one draw at a time with its date, indices, active state, the
// 10eLotto draw computed from it, the number filters of the draw grid and seven tabs of
// statistics about the draw. It only reads the archive.
#pragma once

#include <platform/finestrafiglia.h>

#include <archivewin/cl_evidenziatore.h>

#include <array>
#include <functional>

class ChartControl;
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

    // Moves to the draw of that date (the nearest one when none was held that day).
    void vaiaData(const QDate &datavai);
    // Moves to a draw index; false when outside the archive.
    bool vaiANumero(int numero);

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
    // A click on the wheel-name column (row 0 toggles every wheel).
    void toggleRuota(int riga);

    static std::function<void(int gioco)> &mostraBarra();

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
};
