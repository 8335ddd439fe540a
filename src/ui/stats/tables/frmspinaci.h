// The triangle of pairs ("Triangolo degli Ambi"): one measure (current delay, record delay
// or frequency) of every pair of numbers of a game at once, for sorte Ambo or Ambata, laid
// out as a triangle; cells can be highlighted by a threshold or by a chosen set of numbers.
#pragma once

#include <platform/finestrafiglia.h>


class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class cl_archivio;
class tipog;

class frmspinaci : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmspinaci(QWidget *parent = nullptr);
    ~frmspinaci() override;

    static QString paginaAiuto();

    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // Yellow the pair cells whose value is at least soglia, white the others (soglia > 0).
    void evidenziaValori(int soglia);
    // Green the pairs formed by the numbers of a formation text; every pair row white first.
    void evidenziaNumeri(const QString &testo);
    // The grid cell of pair a < b of the table on screen.
    [[nodiscard]] int colonnaAmbo(int b) const { return m_dimensione - b + 1; }

    tipog *tipog1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr; // wheel
    QComboBox *Combo2 = nullptr; // measure
    QComboBox *Combo3 = nullptr; // sorte
    QCheckBox *chkjolly = nullptr;
    QPushButton *CmdElabora = nullptr;
    QPushButton *CmdTabella = nullptr;
    QPushButton *CmdEvidenzia = nullptr;
    QPushButton *CmdEvidenzia2 = nullptr;
    QLabel *lbltitolo = nullptr;
    FlexGrid *grid = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    [[nodiscard]] QString pannello() const;

private:
    bool elaboraTriangolo();
    void chiediSoglia();
    void chiediNumeri();

    int m_gioco = -1;
    cl_archivio *m_archivio = nullptr;
    int m_nn = 90;
    int m_giocoTabella = 0;
    int m_dimensione = 0;
    QString m_numeri;
    QLabel *m_pannello = nullptr;
};
