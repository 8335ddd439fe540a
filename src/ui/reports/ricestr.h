// "Stampa moduli da esposizione": posters for a lottery shop's window, built as a printed
// sheet (one poster or four per page, with cut lines and a footer), shown scaled in a preview
// and printed through the print engine. The result of a draw for every game; the TOP lists, the
// delay list and the number sheet for the Lotto alone.
#pragma once

#include <platform/finestrafiglia.h>

#include <QImage>

#include "posterscheda.h"
#include "postertop.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimer;
class PictureBox;
class cl_archivio;
class tipog;
class vqButtons_H;

class ricEstr : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit ricEstr(int gioco, QWidget *parent = nullptr);

    tipog *tipog1 = nullptr;
    QDateTimeEdit *DTPicker1 = nullptr;
    vqButtons_H *CmdEstrPrec = nullptr;
    vqButtons_H *CmdEstrSucc = nullptr;
    QLabel *lbldata = nullptr;
    std::array<QRadioButton *, 4> optTipoModulo{};
    QCheckBox *Check1 = nullptr;
    QCheckBox *chk10elotto = nullptr;
    QCheckBox *chksuper = nullptr;
    std::array<QRadioButton *, 4> Option1{}; // 1 "Top 5", 2 first value only, 3 "Top 10"
    std::array<QRadioButton *, 4> Option2{}; // the measure
    QComboBox *Combo1 = nullptr;             // the month
    QCheckBox *chkordina = nullptr;
    QComboBox *Combo5 = nullptr;             // number or "Ambo"
    QComboBox *Combo4 = nullptr;             // the chosen number or pair
    QComboBox *Combo3 = nullptr;             // the wheel
    std::array<QRadioButton *, 2> optnumero{}; // "Massimo ritardatario", "Scelta"
    QCheckBox *chkcapo = nullptr;
    QCheckBox *chkNazionale = nullptr;
    QCheckBox *chk4 = nullptr;
    QCheckBox *chkdatediff = nullptr;
    QCheckBox *chkbordi = nullptr;
    QSpinBox *UpDown2 = nullptr;
    QLineEdit *Text2 = nullptr;
    vqButtons_H *CmdColore = nullptr;
    vqButtons_H *CmdImposta = nullptr;
    vqButtons_H *CmdStampa = nullptr;
    QLabel *picantep = nullptr;

    [[nodiscard]] int estrazionerif() const { return m_rif; }
    [[nodiscard]] int tipogioco() const { return m_gioco; }
    // The first sheet of the last build (in pixels of the printing resolution asked).
    [[nodiscard]] const QImage &foglio() const { return m_foglio; }
    // The poster kind: the index of the selected optTipoModulo.
    [[nodiscard]] int tipomodulo() const;
    // The TOP poster's choices.
    [[nodiscard]] PosterTop::Opzioni opzioniTop() const;
    // The number/pair sheet's request.
    [[nodiscard]] SchedaNumero::Richiesta richiestaScheda() const;
    // Builds the sheets at dpi dots per inch (0 or less: the screen's; below 0 the first
    // sheet only, as the preview shows it); empty when the build is refused. The sheets carry
    // their resolution, so the print engine lays them at their size in millimetres.
    [[nodiscard]] std::vector<QImage> fogli(double dpi);
    // Rebuilds the preview; false when refused.
    bool StampaModuli(bool soloanteprima);
    // The footer colour (0x00BBGGRR).
    [[nodiscard]] std::uint32_t colorePiede() const { return m_colore; }
    void setColorePiede(std::uint32_t c);

    static QString paginaAiuto();
    // The resolution the printed sheets are drawn at for the current printer.
    [[nodiscard]] static double dpiStampa();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void ImpostaGioco(int gioco);
    void dataCambiata();
    void passo(bool avanti);
    void mostraRif(int e);
    void tipoCambiato();
    void riempiCombinazioni();
    // One poster with its footer on a canvas of W x H mm at ppm pixels a millimetre (0: the
    // screen's).
    QImage DisegnaModulo(int estrazione, double W, double H, bool secondapagina, double ppm);
    void scegliStampante();

    int m_gioco = 0;
    int m_rif = 0;
    bool caricamento = true;
    std::uint32_t m_colore = 0;
    cl_archivio *archivio = nullptr;
    QTimer *m_battitura = nullptr;
    QStackedWidget *m_fraTipo = nullptr;
    QImage m_foglio;
};

// Opens a new poster window on the game, as the print menu does.
void ApriModuliEsposizione(int gioco);
