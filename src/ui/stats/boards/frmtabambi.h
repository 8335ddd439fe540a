// The analytic table of pairs ("Tabellone Analitico Ambi") or triples ("Tabellone Analitico
// Terni") of one game: "Elabora" scans the game's range (TabelloneAmbi in the core) and
// shows the ten Lotto wheels together, one wheel, or the other game's table; "Ricerca"
// searches the Lotto table of the last scan; a combination drags out as "07.45\tBa".
#pragma once

#include <archives/cl_archivio.h>
#include <platform/finestrafiglia.h>
#include <stats/boards/tabelloneambi.h>

#include <QHash>

#include <array>

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QToolBar;
class frmgrid;
class tipog;

class frmTabAmbi : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmTabAmbi(QWidget *parent = nullptr);
    ~frmTabAmbi() override;

    static QString paginaAiuto();

    // 2 pairs, 3 triples: caption and icon follow.
    void SetModo(int ambi2terni3);
    [[nodiscard]] int modo() const { return m_modo; }
    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // Scan and view; false when the scan was stopped.
    bool elabora();
    // Called by the main window after every change of the draws: when the draws of the
    // table's game changed, the status bar says the table is of the archive as it was.
    Q_INVOKABLE void aggiornaArchivio();
    // A toolbar command by key: "tabella", "ricerca", "elabora".
    void comando(const QString &chiave);
    [[nodiscard]] QAction *pulsante(const QString &chiave) const;
    // What a drag from a cell carries ("07.45\tBa"); empty when the cell does not drag.
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const;
    [[nodiscard]] const TabelloneAmbi::Modello &modello() const { return m_modello; }
    [[nodiscard]] bool vistaTutte() const { return m_vistaTutte; }
    [[nodiscard]] QString pannello(int i) const;
    // The searches of "Ricerca" (a dialog, then a result window); null when nothing is shown.
    frmgrid *ricercaTabellone();

    // Controls.
    QToolBar *Toolbar1 = nullptr;
    tipog *tipog1 = nullptr;
    QComboBox *Combo1 = nullptr; // wheel: 0..9 Bari..Venezia, 10 "Tutte", 11 Nazionale
    QCheckBox *chkjolly = nullptr;
    QComboBox *Combo2 = nullptr; // row filter
    QCheckBox *Check1 = nullptr; // compact view
    FlexGrid *grid = nullptr;
    QStatusBar *StatusBar1 = nullptr;

private:
    void riempiFiltro();
    void aggiornaOpzioni();
    // A scan stopped with Esc: the window says so and shows no table.
    void interrotta();
    // The grid's print and export header: the caption and the two panels.
    void scriviIntestazione();
    void gridMouseDown(int button, int shift, double x, double y);

    int m_modo = 2;
    int m_gioco = -1;
    cl_archivio *m_archivio = nullptr;
    TabelloneAmbi::Modello m_modello;
    TabelloneAmbi::Modello m_scansione;
    bool m_vistaTutte = false;
    // The draws the table shown was made of (empty when no table is shown).
    Archivi::MatriceEstrazioni m_estrazioniTabella;
    std::array<QLabel *, 2> m_pannelli{};
};
