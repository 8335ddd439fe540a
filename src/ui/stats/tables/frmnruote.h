// Statistics over N wheels ("Statistiche a N ruote"): for every size N the number or pair
// of selected numbers with the largest delay (smallest over the member wheels) or frequency
// (sum over them) on a group of N Lotto wheels, its group, its values and their summary.
#pragma once

#include <platform/finestrafiglia.h>


class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QToolBar;

class frmNRuote : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmNRuote(QWidget *parent = nullptr);
    ~frmNRuote() override;

    static QString paginaAiuto();

    QToolBar *Toolbar1 = nullptr;
    QComboBox *Combo1 = nullptr; // sorte
    QComboBox *Combo2 = nullptr; // measure
    QCheckBox *Check1 = nullptr; // the Nazionale takes part
    FlexGrid *grid = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    [[nodiscard]] QAction *pulsante(const QString &chiave) const;
    [[nodiscard]] QString pannello() const;
    // What a drag from a cell carries ("number TAB wheel"); empty when it does not drag.
    [[nodiscard]] QString testoTrascinamento(int riga, int colonna) const;

private:
    bool elabora();
    void gridMouseDown(int button, int shift, double x, double y);

    QLabel *m_pannello = nullptr;
};
