// The Lotto analytic board window ("Tabellone Analitico Lotto Italiano"): the board of the
// wheels selected in the Lotto archive at one draw, coloured by the options of its third
// tab, driven from its toolbar (navigation, view options, pen and eraser marks, text export,
// print). The board and its colours come from the core (cl_tabellone, GrigliaTabellone);
// the window owns its engine and takes a fresh one when the archive has changed.
#pragma once

#include <platform/chartdata.h>
#include <platform/finestrafiglia.h>
#include <stats/boards/grigliatabellone.h>

#include <QHash>

#include <array>
#include <functional>
#include <memory>

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolBar;
class SelezRuote;
class cl_archivio;
class cl_evidenziatore;
class cl_tabellone;
class frmGrafico;
class frmMultiTab;

class frmTabAnalitico : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmTabAnalitico(QWidget *parent = nullptr);
    ~frmTabAnalitico() override;

    static QString paginaAiuto();

    // Builds and shows the board at the board draw; false when no wheel is selected.
    bool compila();
    // The board over the Lotto draws as they are now, called by the main window after every
    // change of the draws: when the Lotto draws changed, a board on the last draw moves to the
    // new last one, another keeps its draw while it exists (else the last one), and the title
    // counts the draws again.
    Q_INVOKABLE void aggiornaArchivio();
    // Moves the board to the draw of a date (an invalid date asks for it).
    void vaiaData(const QDate &datavai);
    // A toolbar command by key ("ind", "av", "fine", "vaia", "testo", "font3", ...).
    void comando(const QString &chiave);
    [[nodiscard]] QAction *pulsante(const QString &chiave) const;
    // "acc": the positional accumulation of the board in a new results window.
    frmMultiTab *accumuloPosizionale();
    // Fills the advanced board of the wheel of Combo2 (with the row statistics when
    // "Statistiche di riga" is ticked) and its chart table.
    void compilaAvanzato();
    // "storiasinc": the history of the synchronous quintuple of the current row (of the board
    // or of the advanced board) in a new results window; null when no row is current.
    frmMultiTab *storiaSincronone();
    // "grafav": CNE and CNET of the advanced board against the delay in a new chart window.
    frmGrafico *graficoAvanzato();
    // The chart table of the advanced board: entry r + 1 holds (r, CNE, r, CNET).
    [[nodiscard]] const DatiGrafico &datiGrafico() const { return m_datiGrafico; }

    // The board draw.
    std::int32_t estrazioneTab = 0;
    [[nodiscard]] const cl_tabellone &tabellone() const { return *m_tabellone; }
    [[nodiscard]] int larghezzaColonna() const { return m_larghezzaColonna; }
    [[nodiscard]] std::uint32_t colorePenna() const { return m_colorePenna; }
    void setColorePenna(std::uint32_t c) { m_colorePenna = c; }
    // What a drag from a board cell carries ("Ba\t45"); empty when the cell does not drag.
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const;
    // The same from a cell of the advanced board (the wheel of Combo2).
    [[nodiscard]] QString testoTrascinamentoAvanzato(int riga, int colonna) const;

    // Controls.
    QLabel *lbltitolo = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QPushButton *CmdAltri = nullptr;
    QTabWidget *SSTab1 = nullptr;
    FlexGrid *grid = nullptr;
    std::array<QCheckBox *, 5> Check1{};      // levels 1..5
    std::array<QPushButton *, 9> CmdColSincr{}; // level colours 0..4, excess colours 5..8
    std::array<QCheckBox *, 2> Check4{};      // "Distanza", "Somma"
    std::array<QPushButton *, 5> CmdColore{}; // 3 distance, 4 sum
    QComboBox *Combo1 = nullptr;              // sums
    QComboBox *Combo3 = nullptr;              // distances
    QCheckBox *Check3 = nullptr;              // hide the uncoloured numbers
    QCheckBox *Check5 = nullptr;              // fuori 90
    std::array<QCheckBox *, 4> chkano{};
    std::array<QComboBox *, 4> Combo4{};
    SelezRuote *SelezRuote1 = nullptr;
    // The advanced tab.
    FlexGrid *gridav = nullptr;
    QComboBox *Combo2 = nullptr;    // the wheel
    QCheckBox *Check2 = nullptr;    // "No righe vuote"
    QCheckBox *chkStatRiga = nullptr; // "Statistiche di riga"
    QLabel *Label1 = nullptr;       // the interval of the row statistics

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void creaToolbar();
    QWidget *creaOpzioni();
    QWidget *creaAvanzato();
    void statisticheRiga(int ruota);
    void confermaAvanzato();
    // "storiasinc" is enabled on a data row of the shown grid.
    void aggiornaStoria();
    [[nodiscard]] GrigliaTabellone::Opzioni leggiOpzioni() const;
    void disegna(const GrigliaTabellone::Griglia &g);
    void aggiornaTitolo();
    void tuttoSulNumero();
    void naviga(int verso);
    void vaiaNumero();
    void font(int quale);
    void strumento(const QString &chiave);
    void esportaTesto();
    void gridMouseDown(int button, int shift, double x, double y);
    void gridMouseUp(int button, int shift, double x, double y);
    void gridDblClick();
    // The engine of the archive as it is now (a fresh one when it changed).
    cl_tabellone &motore();

    cl_archivio *m_lotto = nullptr;
    std::unique_ptr<cl_tabellone> m_tabellone;
    std::unique_ptr<cl_evidenziatore> m_evidenziatore;
    QHash<QString, QAction *> m_pulsanti;
    int m_larghezzaColonna = 240;
    std::uint32_t m_colorePenna = 0x00FFFF;
    std::array<bool, 12> m_blocchiLarghi{};
    int m_blocchi = 0;
    DatiGrafico m_datiGrafico;
};
