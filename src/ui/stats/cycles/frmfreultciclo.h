// frmfreultciclo ("Frequenze ultimo ciclo"): how often each selected number came out in the
// last x draws of a game (1..90, 18 at first), the numbers grouped by that count; on the
// Lotto over the wheels ticked in the window.
#pragma once

#include <platform/finestrafiglia.h>

class FlexGrid;
class QCheckBox;
class QLabel;
class QSlider;
class SelezRuote;
class cl_archivio;
class tipog;
class vqButtons_H;

class frmfreultciclo : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmfreultciclo(QWidget *parent = nullptr);
    ~frmfreultciclo() override;

    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // Counts again with the window's choices.
    void elabora();
    // A double click on a cell: the numbers of column 3 go to the clipboard as a formation.
    void copiaCella(int riga, int colonna);

    QLabel *Label2 = nullptr;
    FlexGrid *grid = nullptr;
    QLabel *Label1 = nullptr;
    QSlider *Slider1 = nullptr;
    tipog *tipog1 = nullptr;
    QCheckBox *chkjolly = nullptr;
    SelezRuote *SelezRuote1 = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    vqButtons_H *CmdTabella = nullptr;

private:
    int m_gioco = -1;
    cl_archivio *m_archivio = nullptr;
};
