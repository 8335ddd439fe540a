// frmfasce ("Fasce di Ritardo"): the Lotto's delays split into bands by up to five limits;
// at a chosen draw, how many numbers of each wheel sit in each band against chance, and the
// numbers of each band of one wheel by the position they last came out at.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/delays/fasceritardo.h>

#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;

class frmfasce : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit frmfasce(QWidget *parent = nullptr);
    ~frmfasce() override;

    std::array<QCheckBox *, 5> Check4{};
    std::array<QScrollBar *, 5> FlatScrollBar1{};
    std::array<QLabel *, 6> Label6{};   // "Fascia 1".."Fascia 6"
    std::array<QLabel *, 12> Label8{};  // 0..5 ranges, 6..11 theory
    QScrollBar *FlatScrollBar2 = nullptr;
    QLabel *Label9 = nullptr;
    QPushButton *Command1 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    FlexGrid *gridFascePre = nullptr;
    QComboBox *Combo4 = nullptr;
    FlexGrid *dettaglio = nullptr;

    [[nodiscard]] FasceRitardo::Limiti limiti() const;
    void calcolaFasce();
    // "Vai all'estrazione...": asks for the draw number.
    void vaiAllEstrazione();
    // The draw bar over the Lotto draws as they are now, then the bands counted again: a bar
    // on the last draw moves to the new last one, another keeps its draw while it exists.
    // Called when the window opens and by the main window after every change of the draws.
    Q_INVOKABLE void impostabarra();

private:
    void aggiornaFasce(int n);
    void casellaCliccata(int n);
    void etichette(const FasceRitardo::Limiti &l);

    bool m_inAggiornamento = false;
    bool m_caricata = false;
};
