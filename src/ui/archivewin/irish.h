// The archive window of every game but the Lotto: a page of draws at a time in the draws grid
// (numbers, cadences, decades or figures, parity, sum, mean, highlighter) and in the pair grid
// (distances, differences, sums of every pair of a draw).
#pragma once

#include <platform/finestrafiglia.h>

#include <archivewin/cl_evidenziatore.h>

#include <functional>

class cl_archivio;
class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QToolBar;

class irish : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit irish(QWidget *parent = nullptr);

    // Binds the window to a game 1..7 and shows its last page; may be called again.
    void setGioco(int ngioco);
    int tipogioco = 0;

    QToolBar *Toolbar1 = nullptr;
    QAction *azVaiAn = nullptr, *azEvid = nullptr, *azPrint = nullptr, *azAnalitico = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QComboBox *cmbAnno = nullptr, *cmbMese = nullptr;
    QTabWidget *SSTab1 = nullptr;
    FlexGrid *grid = nullptr, *grid2 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
    QCheckBox *chkordine = nullptr, *Check1 = nullptr;
    QPushButton *CmdQuote = nullptr;
    cl_evidenziatore evidenziatore;

    [[nodiscard]] int paginaSize() const { return m_P; }
    // Go to a draw number as the input box answer gives it; false when it changes nothing.
    bool vaiAEstrazione(const QString &risposta);
    void VaiAMese();
    void Compila();
    void StampaGriglia();

    // The pair measure of the chosen entry for a < b.
    [[nodiscard]] static int misuraCoppia(int misura, int a, int b, int NN);

    // The main window's current game follows the window's (installed by the main window).
    static std::function<void(int gioco)> &mostraBarra();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void riempiMisure();
    cl_archivio *m_a = nullptr;
    int m_NN = 90, m_NE = 0, m_NB = 0, m_NX = 0;
    int m_P = 17;
    bool m_occupato = false;
    bool m_primaVolta = true;
};
