// colonne ("Analisi Colonne"): the Lotto draws by column; after every analysed draw, per
// column, the numbers that last came out there or the sum of their delays, drawn as a line
// chart of the selected wheels together over up to 201 draws with its moving average, with
// the statistics table in a grid window and the export of the series.
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/cycles/analisicolonne.h>

#include <QPointer>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CvCaption;
class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class frmgrid;
class vqButtons_H;

class colonne : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit colonne(QWidget *parent = nullptr);
    ~colonne() override;

    // "Elabora": the run over the Lotto's range and selected wheels.
    void elabora();
    // The moving average again with the window of Combo1.
    void calcolaMediaMobile();
    // The chart with analysed draw v at its right end; nothing before a completed run.
    void aggiornaGrafico(int v);
    // Writes the shown series to a file; false (and a message) when it cannot be written.
    bool esporta(const QString &file);
    // The colour of a line: 0 the values, 1 the moving average (0x00BBGGRR).
    [[nodiscard]] std::uint32_t colore(int indice) const;
    void impostaColore(int indice, std::uint32_t colore);
    // The last statistics table opened, if any.
    [[nodiscard]] frmgrid *tabella() const { return m_tabella; }

    PictureBox *Picture1 = nullptr;
    QComboBox *Combo2 = nullptr; // the column shown
    QPushButton *CmdEsp = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLabel *Label5 = nullptr;
    CvCaption *CvCaption1 = nullptr;
    QCheckBox *Check2 = nullptr; // "Valori effettivi"
    QCheckBox *Check1 = nullptr; // "Media Mobile"
    QComboBox *Combo1 = nullptr; // 3, 5, 7, 9
    std::array<QPushButton *, 2> cmdcolore{};
    QComboBox *Combo3 = nullptr; // the quantity
    QCheckBox *chkTabella = nullptr;
    QLabel *Label1 = nullptr;
    vqButtons_H *CmdElabora = nullptr;

private:
    void riempiColonne();
    [[nodiscard]] int colonnaScelta() const;
    void apriTabella();
    void disegna(const std::vector<int> &x, const std::vector<double> &y, const std::vector<double> &m,
                 const QString &titolo, const QString &titoloX, const QString &titoloY);
    void scegliEsportazione();

    std::optional<AnalisiColonne::Serie> m_serie;
    std::vector<double> m_media;
    QPointer<frmgrid> m_tabella;
};
