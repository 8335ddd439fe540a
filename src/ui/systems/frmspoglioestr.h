// The check of a system against one draw ("Spoglio Sistema su Estrazione"): the chosen draw of
// the Lotto, SuperEnalotto or 10eLotto, what each formation hits and wins on it, and the
// totals won and spent. Every change (draw, game, wheels, stakes) redraws the whole window.
#pragma once

#include <platform/finestrafiglia.h>

#include <array>
#include <memory>

class cl_sistema;
class FlexGrid;
class QLabel;
class QRadioButton;
class QScrollBar;
class SelezRuote;
class vqButtons_H;

class frmSpoglioEstr : public FinestraFiglia
{
    Q_OBJECT
public:
    // The window plays a copy of the system taken here.
    explicit frmSpoglioEstr(const cl_sistema &sist, QWidget *parent = nullptr);
    ~frmSpoglioEstr() override;

    QLabel *lbldata = nullptr;
    FlexGrid *gridestr = nullptr;
    QScrollBar *HScroll1 = nullptr;
    FlexGrid *gridsunto = nullptr;
    FlexGrid *gridvincite = nullptr;
    std::array<QRadioButton *, 3> Option1{};
    SelezRuote *SelezRuote1 = nullptr;
    vqButtons_H *cmdPoste = nullptr;

    [[nodiscard]] int gioco() const { return m_gioco; }
    // The private redraw, also for tests.
    void EseguiSpoglio();

private:
    void costruisci();
    void scegliGioco(int g);
    void disegnaEstrazione(int d);
    void impostaVincite();

    std::unique_ptr<cl_sistema> m_sistema;
    bool m_occupato = true;
    int m_gioco = 0;
};
