// frmdyn ("Analisi Dinamica"): the 90 Lotto numbers as bars after any draw of the archive
// (delays, delay levels, frequencies, frequencies against theory) over the selected wheels;
// the series are computed once, then a slider or a timer steps through the draws.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/cycles/analisidinamica.h>

#include <optional>

class PictureBox;
class QComboBox;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;
class vqButtons_H;

class frmdyn : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmdyn(QWidget *parent = nullptr);
    ~frmdyn() override;

    // "Elabora": the series over every draw; the slider then runs over draws 1..N.
    void elabora();
    // The chart of the draw on the slider; nothing while the slider is disabled.
    void ridisegna();
    // A timer step: the next draw while playing, the end stopping the play.
    void passo();
    [[nodiscard]] bool inRiproduzione() const { return m_riproduzione; }

    QLabel *Label1 = nullptr;
    PictureBox *pic = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    QSlider *Slider1 = nullptr;
    QToolButton *cmdAv = nullptr;
    QComboBox *Combo1 = nullptr; // x1..x5
    QComboBox *Combo2 = nullptr; // the chart
    QTimer *Timer1 = nullptr;

private:
    std::optional<AnalisiDinamica::Serie> m_serie;
    bool m_riproduzione = false;
};

// Draws the chart of kind 0..3 ("Rit.", "Rit. Livelli", "Fre.", "Fre/Fre.Teo.") of draw e on
// a picture box (its scale in twips); false (the picture untouched) for the ratio chart
// before the first counted draw.
bool DisegnaDinamica(PictureBox &pic, const AnalisiDinamica::Serie &s, int e, int tipo);
