// The frame the statistics windows share: the options panel on the right (Frame1) with
// "Elabora", "Tabella" and, when the window has a chart, its chart button; the title above
// the grid, the grid, the status bar; the window's game (its selector, or the Lotto alone),
// made the main window's current one when the window is activated; a run with the main
// window's strip; the table menu from the button or a right click; the header sort; the drag
// of a row's first cell with the window's suffix; F1 on the window's help page.
//
// A window gives its options (aggiungiOpzione), its checks and its computation (calcola);
// what it does differently it overrides.
#pragma once

#include <platform/finestrafiglia.h>
#include <platform/progress.h>

#include <QString>

class FlexGrid;
class QGridLayout;
class QLabel;
class QStatusBar;
class cl_archivio;
class tipog;
class vqButtons_H;

class FinestraStatistica : public FinestraFiglia
{
    Q_OBJECT

public:
    struct Forma
    {
        bool selettoreGioco = false; // tipog1: any game; otherwise the Lotto alone
        bool grafico = false;        // CmdGrafico
        bool barraStato = true;      // StatusBar1
        bool pannello = true;        // Frame1 with "Elabora"; without it a row of controls above
                                     // the title and "Tabella" at the bottom right
        bool attivazione = true;     // the window's game made the main one's on activation
    };

    FinestraStatistica(const QString &nome, const QString &didascalia, const QString &tag, const QString &pagina,
                       Forma forma, QWidget *parent = nullptr);
    ~FinestraStatistica() override;

    // The window's game and archive (the Lotto in a window without a selector).
    [[nodiscard]] int gioco() const { return m_gioco; }
    [[nodiscard]] cl_archivio *archivio() const { return m_archivio; }
    // Sets the window's game: archive, the game's options, the selector, the main window's
    // current game. The last table stays until the next run.
    void impostaGioco(int gioco);

    // "Elabora": the checks, then the computation with the strip; "Tabella" and the chart
    // button enabled with its result. False when a check failed.
    bool elabora();
    // The header click on a column.
    virtual void ordina(int colonna);
    // What a drag from a cell carries; empty when the cell does not drag.
    [[nodiscard]] virtual QString testoTrascinamento(int riga, int colonna) const;
    [[nodiscard]] const QString &suffisso() const { return m_suffisso; }
    // The row of a wheel slot in the tables by wheel: the regional wheels 1..10 in rows
    // 1..10, all wheels (slot 0) in row 11, the Nazionale (slot 11) in row 12.
    [[nodiscard]] static int rigaRuota(int slot) { return slot == 0 ? 11 : slot == 11 ? 12 : slot; }
    // The status line (panel 1).
    [[nodiscard]] QString stato() const;

    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *CmdGrafico = nullptr;
    tipog *tipog1 = nullptr;
    QWidget *Frame1 = nullptr;
    QLabel *lbltitolo = nullptr;
    FlexGrid *grid = nullptr;
    QStatusBar *StatusBar1 = nullptr;

protected:
    // The game's own options after a game change.
    virtual void giocoImpostato() {}
    // The selection checks, each showing its own message; false ends the click.
    virtual bool controlla() { return true; }
    // The computation into the grid; its result enables "Tabella" and the chart.
    virtual bool calcola(Progress &progresso) = 0;
    // The chart button.
    virtual void grafico() {}
    // A double click on the grid.
    virtual void doppioClic() {}
    // A left click on a header row: the sort by the column.
    virtual void clicIntestazione(int riga, int colonna)
    {
        (void)riga;
        ordina(colonna);
    }

    // A control in the row above the title (windows without a panel).
    void aggiungiSopra(QWidget *controllo);
    // An option on the panel, with its label on the left (none when empty).
    void aggiungiOpzione(const QString &etichetta, QWidget *controllo);
    // The label beside an option, null when it has none.
    [[nodiscard]] QLabel *etichetta(QWidget *controllo) const;
    void setSuffisso(const QString &s) { m_suffisso = s; }
    void setStato(const QString &testo);
    // The title lines of the table, joined as the main window's print and export read them.
    void setTitoli(const QStringList &righe);

    bool m_discendente = false;

private:
    void mouseGriglia(int button);
    void disponiPulsanti();

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    QString m_suffisso;
    QGridLayout *m_campi = nullptr;
    class QHBoxLayout *m_sopra = nullptr;
    int m_righeCampi = 0;
    QLabel *m_pannello = nullptr;
};
