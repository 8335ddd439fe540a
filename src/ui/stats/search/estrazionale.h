// The draw-pattern window ("Ricerca Estrazionale (Lotto Italiano)"): a mask of constraints
// over three Lotto draws, edited cell by cell through a list over the cell, searched,
// saved, opened and printed. The search runs in the core (RicercaArchivio).
#pragma once

#include <platform/finestrafiglia.h>
#include <stats/search/ricercamaschera.h>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

class estrazionale : public FinestraFiglia
{
    Q_OBJECT

public:
    explicit estrazionale(QWidget *parent = nullptr);

    static QString paginaAiuto();

    // "Elabora".
    void RicercaMaschera();
    // The three draws of the list's current match.
    void MostraDettaglio();
    // "Apri Maschera" / "Salva Maschera" on a chosen path; false with a message on failure.
    bool apriMaschera(const QString &percorso);
    bool salvaMaschera(const QString &percorso);
    // The mask cells as the grid holds them.
    [[nodiscard]] RicercaArchivio::CelleMaschera celle() const;
    void setCelle(const RicercaArchivio::CelleMaschera &celle);
    [[nodiscard]] const RicercaArchivio::RisultatoMaschera &risultato() const { return m_risultato; }
    // The cell editor: shown over the current mask cell; choosing an item writes the cell.
    void apriEditor();
    void scegliVoce(int indice);

    QTabWidget *SSTab1 = nullptr;
    FlexGrid *gridpara = nullptr;
    QComboBox *Combo2 = nullptr; // N - a
    QLabel *Label3 = nullptr;    // "Estrazione N"
    QComboBox *Combo3 = nullptr; // N + b
    QCheckBox *Check1 = nullptr; // "Considerare la posizione"
    QComboBox *Combo1 = nullptr; // cell editor
    FlexGrid *lista = nullptr;
    FlexGrid *griddett = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *CmdElabora = nullptr;
    QPushButton *CmdStampa = nullptr;
    QPushButton *CmdOpen = nullptr;
    QPushButton *CmdSave = nullptr;
    QPushButton *ClearButt = nullptr;

private:
    QWidget *paginaParametri();
    QWidget *paginaRisultati();
    void preparaMaschera();
    void StampaRicerca();
    void messaggio(const QString &titolo, const QString &testo, int icona);

    RicercaArchivio::ParametriMaschera m_ultima; // the mask, a, b and option of the last search
    RicercaArchivio::RisultatoMaschera m_risultato;
};
