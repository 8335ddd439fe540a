// The table of drawn numbers ("Tabella Estratti"): for the numbers selected in a game's
// archive, delay and frequency tables over its active draws: the classic table, for the
// Lotto also the wheel detail of one measure, the top 10 / top 11 delayed numbers and the
// per-position table. Elabora computes (TabelleEstratti in the core) and fills the grid;
// the grid's Tag titles the main window's "Tabella" prints and exports.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/tables/statisticheestratti.h>

#include <QList>
#include <QPointer>
#include <QStringList>

#include <array>

class FlexGrid;
class QAction;
class QComboBox;
class QLabel;
class QStatusBar;
class QToolBar;
class cl_archivio;
class frmGrafico;
class tipog;

class frmEstratti : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmEstratti(QWidget *parent = nullptr);
    ~frmEstratti() override;

    // Help page of the window and of its messages.
    static QString paginaAiuto();

    void setGioco(int ngioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // Sorts the table by a column (header click).
    void ordinaTab(int col);
    // A toolbar command by key: "param", "pos", "grafico", "tabella", "elabora".
    void comando(const QString &chiave);

    // Controls.
    QToolBar *tb1 = nullptr;
    QComboBox *Combo1 = nullptr; // table kind
    QComboBox *Combo2 = nullptr; // measure of the wheel detail
    QComboBox *Combo3 = nullptr; // k of IR and mUR
    QLabel *Label1 = nullptr;
    FlexGrid *grid = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    tipog *tipog1 = nullptr;

    [[nodiscard]] QAction *pulsante(const QString &chiave) const;
    // Text of a status-bar panel 1..4.
    [[nodiscard]] QString pannello(int i) const;
    [[nodiscard]] TabelleEstratti::ModoTabella modoTabella() const { return m_modo; }
    [[nodiscard]] const QList<bool> &posizioniAttive() const { return m_posizioni; }
    void setPosizioniAttive(const QList<bool> &p) { m_posizioni = p; }
    [[nodiscard]] const TabelleEstratti::Statistiche &statistiche() const { return m_stat; }
    // The last chart opened (null before any).
    [[nodiscard]] frmGrafico *ultimoGrafico() const;
    // What a drag from a cell carries ("number TAB wheels TAB Ambata"); empty when the cell
    // does not drag.
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const;

private:
    void setPannello(int i, const QString &t);
    void leggiParametri();
    // False (with the message) when the range holds no active draw.
    bool intervalloAttivo();
    void pannelloIntervallo();
    void coloraMisure(int primaColonna);
    [[nodiscard]] frmGrafico *nuovoGrafico();
    void impostaGrafico(frmGrafico *g, int serie);
    void scegliParametri();
    void scegliPosizioni();
    bool elabora();
    bool elaboraDeterminati();
    void tabellaClassica();
    void tabellaDettaglio();
    void tabellaTop();
    void graficoTabella();
    void graficoTop();
    void intestazioni(int primaColonna);
    void statoComune();
    // A run stopped with Esc: the grid cut to its headers, the notice in the status bar.
    void interrotta();
    void mostraInizio();
    void gridMouseDown(int button, int shift, double x, double y);
    void trascinaNumero(int riga, int colonna);
    [[nodiscard]] bool colonnaData(int riga, int col) const;

    int m_gioco = -1;
    cl_archivio *m_archivio = nullptr;
    int m_nn = 90, m_ne = 5, m_nb = 0, m_nx = 0;
    QList<bool> m_posizioni;
    std::array<bool, TabelleEstratti::kMisure + 1> m_colonne{};
    int m_numeroColonne = 0;
    TabelleEstratti::ModoTabella m_modo = TabelleEstratti::Classica;
    bool m_discendente = false;
    TabelleEstratti::Statistiche m_stat;
    // Top chart block: wheel rows 1..11 x (delay, record beyond it, frequency), labels.
    std::array<std::array<double, 3>, 12> m_top{};
    QStringList m_etichetteTop;
    int m_ruoteTop = 10;
    std::array<QLabel *, 4> m_pannelli{};
    QPointer<frmGrafico> m_grafico; // a window of its own: it may be closed first
};
