// The spy numbers window ("Numeri Spia"): "Formazione Spia" counts what comes out in the
// cycles opened by a spy formation; "Estrazioni Spia" forecasts the draw after the range.
// The searches run in the core (RicercaArchivio); the window reads its choices and fills
// the grids.
#pragma once

#include <platform/finestrafiglia.h>

#include <array>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class tipog;

class capogioco : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit capogioco(QWidget *parent = nullptr);

    static QString paginaAiuto();

    // Makes the window work on a game: sorte list, position boxes, wheel lists, the range
    // size in "Rit. max.". Results and other settings stay.
    void setGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // "Elabora": runs the chosen search.
    void Elabora();
    // A click in the header of the results grid: sorts on that column.
    void ordina(int colonna);
    // The selection buttons of the wheel lists (k = 0..4).
    void seleziona(int k);

    // Controls, found by these object names.
    QTabWidget *SSTab1 = nullptr;
    QComboBox *Combo7 = nullptr; // search kind
    tipog *tipog1 = nullptr;
    QPushButton *CmdElabora = nullptr;
    QGroupBox *Frame2 = nullptr; // "Formazione Spia"
    QGroupBox *Frame1 = nullptr; // "Estrazioni Spia"
    QComboBox *Combo1 = nullptr; // sorte
    QComboBox *Combo4 = nullptr; // cycle length
    QComboBox *Combo5 = nullptr; // offset
    std::array<QLineEdit *, 2> Text1{}; // "Rit. min.", "Rit. max."
    QLineEdit *txtform = nullptr;
    QPushButton *Command1 = nullptr;
    QComboBox *Combo6 = nullptr; // candidates
    QCheckBox *chkSalto = nullptr;
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check1 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    QGroupBox *fraruote = nullptr;
    QGroupBox *fraposizioni = nullptr;
    QListWidget *List2 = nullptr;  // detection wheels
    QTableWidget *List1 = nullptr; // verification: row = detection wheel, column = verification wheel
    std::array<QPushButton *, 5> CmdSel{};
    std::array<QCheckBox *, 20> Check3{}; // detection positions
    std::array<QCheckBox *, 20> Check4{}; // verification positions
    QComboBox *Combo3 = nullptr; // previous draws
    QComboBox *Combo2 = nullptr; // wheel
    QLabel *etichettaRuota = nullptr;
    QPlainTextEdit *sommario = nullptr; // Text1(2)
    FlexGrid *simpa = nullptr;
    FlexGrid *dettcicli = nullptr;

private:
    QWidget *paginaParametri();
    QGroupBox *frameFormazione();
    QGroupBox *frameRuote();
    QGroupBox *framePosizioni();
    QGroupBox *frameEstrazioni();
    void mostraFrame();
    bool ricercaFormazioneSpia();
    void ricercaEstrazioniSpia();

    int m_gioco = -1;
    bool m_ordineDiscendente = false;
    bool m_risultatiFormazione = false;
};
