// "Analisi Geometrica": the user draws a pattern of present (P), absent (A) and free (Q)
// cells over six rows and the five positions of a board, chooses the numbers a P cell
// accepts, and searches it on every Lotto wheel over the range (AnalisiGeometrica in the
// core); patterns are saved to and read from ".geo" files; a double click on a result date
// opens the one-wheel board at that draw.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/boards/analisigeometrica.h>

#include <array>

class FlexGrid;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class ctlNumSel;
class frmgrid;
class vqButtons_H;

class geometrica : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit geometrica(QWidget *parent = nullptr);

    static QString paginaAiuto();
    // The search; true when results were shown.
    bool ricercaGeometria();
    // Pattern cell (row 1..6, position 1..5): its code, and a click on it.
    [[nodiscard]] int cella(int riga, int posizione) const;
    void cliccaCella(int riga, int posizione);
    // Every cell to one code.
    void riempi(int codice);
    [[nodiscard]] const AnalisiGeometrica::Schema &schema() const { return m_schema; }
    // Writes / reads a pattern file; false (with a message) when refused or failed.
    bool salva(const QString &file);
    bool apri(const QString &file);
    // The one-wheel board of the date at a results cell; null when the cell holds none.
    frmgrid *apriData(int riga, int colonna);
    [[nodiscard]] QString pannello() const;

    QTabWidget *SSTab1 = nullptr;
    FlexGrid *scelta = nullptr;
    ctlNumSel *ctlNumSel1 = nullptr;
    std::array<QPushButton *, 3> Command2{};
    QPushButton *CmdApri = nullptr;
    QPushButton *CmdSave = nullptr;
    FlexGrid *risultati = nullptr;
    QLabel *Label2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *cmdStampa = nullptr;

private:
    void mostraCella(int riga, int posizione);
    void stampa();

    AnalisiGeometrica::Schema m_schema{};
    AnalisiGeometrica::Risultato m_risultato;
    QLabel *m_pannello = nullptr;
};
