// superfre ("Formazioni Superfrequenti per Cicli"): the range cut into cycles, the selected
// numbers counted cycle by cycle and reduced to the small formation that reaches the minimum
// frequency in the guaranteed share of the cycles; a summary, the cycles, the numbers'
// presences and the formation's successes draw by draw, each in a tab.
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
class QSlider;
class QTabWidget;
class cl_archivio;
class tipog;
class vqButtons_H;

class superfre : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit superfre(QWidget *parent = nullptr);
    ~superfre() override;

    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // "Elabora": true when the tables were filled.
    bool elabora();

    QTabWidget *SSTab1 = nullptr;
    QComboBox *Combo1 = nullptr; // durata
    QComboBox *Combo2 = nullptr; // tipo ricerca
    QComboBox *Combo3 = nullptr; // sorte
    QComboBox *Combo4 = nullptr; // presenze min
    QSlider *Slider1 = nullptr;  // garanzia
    QLabel *lblGara = nullptr;
    QComboBox *Combo5 = nullptr; // passo
    QCheckBox *chkcompleti = nullptr;
    QCheckBox *chkncicli = nullptr;
    QComboBox *Combo8 = nullptr;
    QComboBox *Combo7 = nullptr; // periodo
    QComboBox *Combo6 = nullptr; // mese
    QCheckBox *Check1 = nullptr; // grafico
    QGroupBox *Frame3 = nullptr;
    QListWidget *List1 = nullptr;
    tipog *tipog1 = nullptr;
    QLabel *Label4 = nullptr;
    vqButtons_H *cmdNumeri = nullptr;
    vqButtons_H *CmdElabora = nullptr;
    QLineEdit *txtformazione = nullptr;
    std::array<FlexGrid *, 4> grid{};

private:
    void modoCambiato();
    void riempiPasso();
    void messaggio(int id, const char *testo);

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label5 = nullptr;
};
