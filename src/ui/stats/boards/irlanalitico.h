// The analytic board of the games other than the Lotto ("Tabellone Analitico - <game>"): the
// board of the window's game at the slider's draw, with the jolly, the extras board and the
// numbers already drawn as options, coloured by the highlighter. The board comes from the
// core (TabelloneGiochi); every event rebuilds it whole.
#pragma once

#include <platform/finestrafiglia.h>

#include <QDate>

#include <memory>

class FlexGrid;
class QCheckBox;
class QLabel;
class QMdiArea;
class QSlider;
class cl_archivio;
class cl_evidenziatore;
class tipog;
class vqButtons_H;

class irlanalitico : public FinestraFiglia
{
    Q_OBJECT

public:
    // Binds the window to gioco, or to SuperEnalotto when gioco is the Lotto.
    explicit irlanalitico(int gioco, QWidget *parent = nullptr);
    ~irlanalitico() override;

    static QString paginaAiuto();

    // Moves the slider to the draw of the date (an invalid date asks for it) and rebuilds.
    void vaiaData(const QDate &datavai);
    // Binds the window to a game 1..7 and builds the board at its last draw.
    void setGioco(int codgioco);
    // Builds and shows the board at the slider's draw with the current options.
    void elabora();
    // After draws were added or deleted: the slider reaches the archive's draws, a board on
    // the last draw moves to the new last draw, and the board is built again.
    Q_INVOKABLE void aggiornaArchivio();

    [[nodiscard]] int gioco() const { return m_gioco; }
    [[nodiscard]] cl_evidenziatore &evidenziatore() { return *m_evidenziatore; }

    // Controls.
    tipog *tipog1 = nullptr;
    QCheckBox *Check1 = nullptr;   // "Numero Jolly"
    QCheckBox *chkextra = nullptr; // the extras option
    QCheckBox *chkgia = nullptr;   // "Mostra numeri già estratti"
    vqButtons_H *CmdEvidenzia = nullptr;
    vqButtons_H *CmdTabella = nullptr;
    vqButtons_H *cmdIta = nullptr;
    vqButtons_H *CmdVaiaData = nullptr;
    QSlider *Slider1 = nullptr;
    FlexGrid *grid = nullptr;
    QLabel *lblestr = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void intestazione(int k, int ne, int colonneExtra);
    void elaboraSeVisibile();
    void allineaCursore();

    int m_gioco = 1;
    cl_archivio *m_archivio = nullptr;
    std::unique_ptr<cl_evidenziatore> m_evidenziatore;
};

// Menu "&Tabellone Analitico" and the palette while another game is current, and the Lotto
// board's "Altri Giochi": a new window bound to gioco (SuperEnalotto for the Lotto).
irlanalitico *ApriTabelloneAltriGiochi(QMdiArea *area, int gioco);
