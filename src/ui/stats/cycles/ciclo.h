// ciclo ("Cerchio Ciclometrico"): the numbers of a game laid on a circle, with a draw or
// typed numbers plotted on it as a polygon: its sides, diagonals and cyclometric distances,
// markers, a filled area and the regular figures that start from a pair at a particular
// distance; navigation through the draws, rotation, hand tracing with the mouse and the
// picture's save, copy and print menu.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/cycles/cerchiociclometrico.h>

#include <array>
#include <vector>

class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class cl_archivio;
class tipog;

class ciclo : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit ciclo(int gioco = 0, QWidget *parent = nullptr);
    ~ciclo() override;

    // Plots the draw set in UpDown1 (on the wheel of Combo1 for the Lotto).
    void tracciaEstr();
    // Plots the numbers written in Text1.
    void doTracciaNumeri();
    void impostaGioco(int gioco);
    [[nodiscard]] int gioco() const { return m_gioco; }
    // The plotted numbers, in circle order.
    [[nodiscard]] const std::vector<int> &numeri() const { return m_numeri; }
    [[nodiscard]] const CerchioCiclometrico::Geometria &geometria() const { return m_geo; }
    // The colour of swatch i (0x00BBGGRR).
    [[nodiscard]] std::uint32_t colore(int i) const;
    void impostaColore(int i, std::uint32_t c);
    // Rotation by one number, forwards or backwards.
    void ruota(bool avanti);
    // A click of hand tracing at a point of the picture (twips).
    void clicTraccia(double x, double y);

    PictureBox *Picture1 = nullptr;
    QWidget *picmenu = nullptr;
    tipog *tipog1 = nullptr;
    QCheckBox *Check5 = nullptr; // "Tracc. manuale"
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    QLineEdit *Text1 = nullptr;
    QPushButton *CmdSelNum = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QSpinBox *UpDown1 = nullptr;
    QLabel *Label3 = nullptr;
    QCheckBox *chkjolly = nullptr;
    QPushButton *cmdErase = nullptr;
    QCheckBox *chkCont = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
    QCheckBox *chksegnanumeri = nullptr;
    std::array<QPushButton *, 5> Command6{};
    std::array<QRadioButton *, 4> Option2{};
    QLabel *Label6 = nullptr;
    std::array<QLabel *, 4> Label2{};
    QStatusBar *StatusBar1 = nullptr;
    QLabel *pannello1 = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    class Sovrapposizione;

    void giocoCambiato();
    void ridisegna();
    void disegnaCerchio();
    void disegnaFigura();
    void intestazione(const QString &titolo, const QString &sottotitolo);
    void segnanumero(int numero);
    void scriviNumeroEsterno(int numero);
    void adattaImmagine();
    [[nodiscard]] int numeroSotto(double x, double y) const;
    [[nodiscard]] CerchioCiclometrico::Ordine ordine() const;
    void fermaTraccia();

    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    int m_estrazione = 0;
    int m_ruota = 0;
    int m_inizioTraccia = 0;
    bool m_caricamento = true;
    bool m_figuraPresente = false;
    int m_nn = 90;
    std::vector<int> m_numeri;
    CerchioCiclometrico::Geometria m_geo;
    Sovrapposizione *m_sopra = nullptr;
    QPointF m_mouse;
    int m_evidenziato = 0;
};
