// The pair tables ("Tabelle Ambi"): for the pairs of selected numbers of one game, current
// delay, position delay, record delay, frequency and the draws of the latest and record
// hits, or, for the Lotto, one of those measures wheel by wheel; limited to a head number,
// a sum, the twins or the pure reversibles. Elabora computes (TabelleAmbi in the core) and
// fills the grid; the grid's Tag titles the main window's "Tabella" prints and exports.
#pragma once

#include <platform/finestrafiglia.h>

#include <QList>
#include <QPointer>

#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class cl_archivio;
class frmGrafico;
class tipog;

class frmAmbi : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmAmbi(QWidget *parent = nullptr);
    ~frmAmbi() override;

    static QString paginaAiuto();

    void setGioco(int ngioco);
    [[nodiscard]] int gioco() const { return m_gioco; }

    QPushButton *CmdElabora = nullptr;
    QPushButton *CmdTabella = nullptr;
    QPushButton *CmdGrafico = nullptr;
    QPushButton *cmdPos = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Combo1 = nullptr; // measure of the table by wheel
    QComboBox *Combo2 = nullptr; // filter
    QComboBox *Combo3 = nullptr; // sorte
    QCheckBox *Check1 = nullptr; // selected wheels together
    tipog *tipog1 = nullptr;
    FlexGrid *grid = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    [[nodiscard]] QString pannello(int i) const;
    [[nodiscard]] const QList<bool> &posizioniAttive() const { return m_posizioni; }
    void setPosizioniAttive(const QList<bool> &p) { m_posizioni = p; }
    // Header click on a column (sort) or a click on a cell (drag), as the mouse does.
    void ordina(int colonna);
    // What a drag from a cell carries ("pair TAB wheels"); empty when it does not drag.
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const;
    [[nodiscard]] frmGrafico *ultimoGrafico() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setPannello(int i, const QString &t);
    void elabora();
    bool elaboraAmbi();
    bool elaboraAmbiPerRuota();
    void messaggio(const QString &testo);
    void finale(int filtro, int nn, int sorte);
    void grafico();
    void gridMouseDown(int button, int shift, double x, double y);

    int m_gioco = -1;
    cl_archivio *m_archivio = nullptr;
    int m_nn = 90, m_ne = 5, m_nb = 0, m_nx = 0;
    QList<bool> m_posizioni;
    QString m_ruote; // what a dragged pair carries after its TAB
    bool m_discendente = false;
    std::array<QLabel *, 5> m_pannelli{};
    QPointer<frmGrafico> m_grafico;
};
