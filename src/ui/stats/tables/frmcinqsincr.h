// The synchronous quintuples filter ("Filtro Cinquine Sincrone"): per Lotto wheel the
// quintuples that pass a filter (synchrony, parity, cadenza or a sum), their runs and waits,
// and the qualifying quintuples not yet fallen. Elabora computes (CinquineSincrone in the
// core) and fills both grids; their Tags title the main window's "Tabella" prints and exports.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QTabWidget;
class QToolBar;

class frmCinqSincr : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmCinqSincr(QWidget *parent = nullptr);
    ~frmCinqSincr() override;

    static QString paginaAiuto();

    QToolBar *Toolbar1 = nullptr;
    QComboBox *Combo1 = nullptr; // filter
    QComboBox *Combo2 = nullptr; // sum 15..440
    QCheckBox *Check1 = nullptr; // restricted play
    QTabWidget *SSTab1 = nullptr;
    FlexGrid *grid1 = nullptr;
    FlexGrid *grid2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    [[nodiscard]] QAction *pulsante(const QString &chiave) const;
    [[nodiscard]] QString pannello(int i) const;
    // A header click on grid1, as the mouse does.
    void ordina(int colonna);

private:
    bool elaboraCinquine();
    void intestazioneGrid1();
    void intestazioneGrid2();

    QLabel *m_pannelli[3] = {};
    bool m_flag = false; // the sort direction flag of grid1
};
