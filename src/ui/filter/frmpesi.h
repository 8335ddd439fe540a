// The weights window "Nuova Definizione Pesi": name, kind, game, wheels, bonus numbers and,
// for the user's kind, the weight of every number typed in the grid.
#pragma once

#include <common/dialogomodale.h>
#include <filter/finestrefiltro.h>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class SelezRuote;
class tipog;
class vqButtons_H;

class frmPesi : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmPesi(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QComboBox *Combo1 = nullptr;
    FlexGrid *grid = nullptr;
    tipog *tipog1 = nullptr;
    SelezRuote *SelezRuote1 = nullptr;
    QCheckBox *chkjolly = nullptr;
    vqButtons_H *CmdCancella = nullptr;
    QLabel *Label3 = nullptr;
    vqButtons_H *CmdOk = nullptr;
    vqButtons_H *CmdAnnulla = nullptr;

    // Re-reads the game from tipog1 and refills the grid.
    void setGioco();
    // The window from a definition being edited, and its content read back after Ok.
    void carica(const Filtri::SceltaPeso &s);
    void leggi(Filtri::SceltaPeso &s) const;

private:
    [[nodiscard]] bool statistico() const;
    void riempiGriglia();
    void combo1Click();
    void selezioneCambiata();
    void doppioClick();
    void cmdOk();

    int m_nn = 90;
};
