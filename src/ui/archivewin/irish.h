// The archive window of every game but the Lotto: a page of draws at a time in the draws grid
// (numbers, cadences, decades or figures, parity, sum, mean, highlighter) and in the pair grid
// (distances, differences, sums of every pair of a draw).
#pragma once

#include <platform/finestrafiglia.h>

#include <archivewin/cl_evidenziatore.h>


class cl_archivio;
class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QToolBar;

class irish : public FinestraFiglia
{
    Q_OBJECT
    // Read by the main window to bind the window again after a change of the archive.
    Q_PROPERTY(int tipogioco MEMBER tipogioco)

public:
    explicit irish(QWidget *parent = nullptr);

    // Binds the window to a game 1..7 and shows its last page; may be called again.
    Q_INVOKABLE void setGioco(int ngioco);
    int tipogioco = 0;

    // Commands on one draw of the archive (not for the 10eLotto, whose draws come from the
    // Lotto): correct it, insert a new draw after it, delete it, exchange it with the draw
    // before (Su) or after it (Giu). Each asks and writes the archive file; afterwards the
    // window shows the draw at its place and the draws bar is repainted.
    enum class Comando { Modifica, InserisciDopo, Cancella, SpostaSu, SpostaGiu };
    [[nodiscard]] bool comandoPossibile(Comando c, int estr) const;
    bool eseguiComando(Comando c, int estr);
    // The draw of a data row of the draws grid (0 for the header or an empty row).
    [[nodiscard]] int estrazioneDellaRiga(int riga) const;
    // The draw of the grid's current row.
    [[nodiscard]] int estrazioneCorrente() const;
    // The popup of a draw row (owned by the caller): the draw commands, then the table menu.
    QMenu *menuEstrazione(int estr);
    QAction *azModifica = nullptr, *azInserisciDopo = nullptr, *azCancella = nullptr, *azSu = nullptr,
            *azGiu = nullptr;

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


protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void riempiMisure();
    // The number of draws a page holds, from the grid's height; the page is refilled when it changes.
    void adattaPagina();
    void impostaBarra(bool inFondo);
    void mostraEstrazione(int estr);
    cl_archivio *m_a = nullptr;
    int m_NN = 90, m_NE = 0, m_NB = 0, m_NX = 0;
    int m_P = 17;
    bool m_occupato = false;
    bool m_primaVolta = true;
};
