// The extended archive view of the Lotto ("Visualizzazione Estesa"): many draws at once in
// one grid, one row per active draw of a window of draws (a year, the last 9 .. 90 draws or
// the last active draws), five columns per wheel, each cell the number drawn or a value
// derived from it, with the highlighter, digit colours and the analytic board's fading.
// The window of draws and the grid come from the core (FinestraEstesa, GrigliaEstesa).
#pragma once

#include <archivewin/finestraestesa.h>
#include <platform/finestrafiglia.h>

#include <QColor>
#include <QHash>

#include <array>
#include <memory>

class FlexGrid;
class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolBar;
class cl_archivio;
class cl_evidenziatore;
class cl_tabellone;

class archesteso : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit archesteso(QWidget *parent = nullptr);
    ~archesteso() override;

    static QString paginaAiuto();

    // The fill: direzione -1 one step back, 0 in place, +1 one step forward. False when
    // nothing was shown (no wheel selected, an empty window of draws: the grid stays).
    bool Compila(int direzione);
    // A toolbar command by key ("indietro", "avanti", "vai", "tabella", "griglia", ...).
    void comando(const QString &chiave);
    [[nodiscard]] QAction *pulsante(const QString &chiave) const;
    // Shows the draws of a year (what the year chooser does once confirmed).
    bool mostraAnno(int anno);

    [[nodiscard]] const FinestraEstesa::Finestra &finestra() const { return m_finestra; }
    [[nodiscard]] cl_evidenziatore &evidenziatore() { return *m_evidenziatore; }

    QToolBar *Toolbar1 = nullptr;
    QComboBox *Combo1 = nullptr; // range mode
    QComboBox *Combo2 = nullptr; // content mode
    std::array<QPushButton *, 11> CmdEvid{}; // digits 0..9, then "X"
    QLabel *lbltitolo = nullptr;
    FlexGrid *esteso = nullptr;

private:
    void creaToolbar();
    void creaCifre(QHBoxLayout *riga);
    void contenutoScelto();
    void ScegliAnno();
    void ImpostaEvidenziatore();
    void cifra(int indice);
    void applicaFont();
    [[nodiscard]] std::array<std::uint32_t, 10> coloriCifre() const;
    [[nodiscard]] cl_tabellone &tabellone();

    cl_archivio *m_lotto = nullptr;
    FinestraEstesa::Finestra m_finestra;
    std::unique_ptr<cl_evidenziatore> m_evidenziatore;
    std::unique_ptr<cl_tabellone> m_tabellone;
    QHash<QString, QAction *> m_pulsanti;
    QWidget *m_liste = nullptr;
    QColor m_coloreFaccia;
    bool m_occupato = false;
};

// A new extended view of the Lotto archive, shown; nullptr when there is no Lotto archive.
archesteso *ApriVisualizzazioneEstesa();
