// The progressions window ("Progressioni Lotto Italiano"): the play and money parameters of a
// stake progression, the run (Progressioni::CalcolaProgressione in the core), its stakes draw
// by draw in a grid and the spending and profit in a chart, and the progression files.
#pragma once

#include <platform/finestrafiglia.h>
#include <plays/progressione.h>

#include <array>

class ChartControl;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class txteuro;
class vqButtons_H;

class progress : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit progress(QWidget *parent = nullptr);

    // The parameters as the controls show them.
    [[nodiscard]] Progressioni::Parametri parametri() const;
    // Runs the calculation; true when it completed and the results are shown.
    bool CalcolaProgressione();
    // The file commands; false when nothing was opened or written.
    bool ApriProgressione();
    bool SalvaProgressione();
    // Opens a file without the dialog: the parameters applied, then the run.
    bool apriFile(const QString &percorso);

    [[nodiscard]] const Progressioni::Risultati &risultati() const { return m_risultati; }
    [[nodiscard]] const QString &nomeFile() const { return m_nomeFile; }

    QSpinBox *UpDown4 = nullptr; // numbers per ticket
    QSpinBox *UpDown5 = nullptr; // tickets
    QSpinBox *UpDown6 = nullptr; // wheels
    QCheckBox *chktutte = nullptr;
    QComboBox *Combo4 = nullptr; // sorte
    QSpinBox *UpDown2 = nullptr; // draws
    QSpinBox *UpDown3 = nullptr; // recovery draws
    std::array<txteuro *, 4> txtEuro1{}; // initial stake, capital, amount goal, increment
    QCheckBox *chkutilemin = nullptr;
    QCheckBox *chkutileminperc = nullptr;
    QLineEdit *Text1 = nullptr; // percentage goal
    std::array<QComboBox *, 2> Combo1{};
    QLineEdit *Text2 = nullptr; // description
    std::array<vqButtons_H *, 3> btnprog{};
    QTabWidget *SSTab1 = nullptr;
    FlexGrid *grid = nullptr;
    ChartControl *chart = nullptr;

private:
    void mostraRisultati(const Progressioni::Parametri &p);
    void applica(const Progressioni::Parametri &p, const QString &descrizione);
    void AdattaRecupero();
    void AdattaEstrazioni();
    void messaggio(const Progressioni::Esito &e);

    Progressioni::Parametri m_parametri; // of the last completed run
    Progressioni::Risultati m_risultati;
    QString m_nomeFile = QStringLiteral("Progressione");
};

// "P&rogressioni" of the functions menu and the palette button "progressioni".
class QMdiArea;
progress *ApriProgressioni(QMdiArea *area);
