// The stakes editor ("Poste di gioco Lotto Italiano"): the default Lotto stakes as a grid of
// ticket sizes by bet kind, edited in place with a euro box or with the stakes selector of a
// row, checked against the ticket rules and stored with "Ok"; "Apri" loads a stakes file into
// the grid (stored with "Ok" like any edit), "Salva" writes the stored table to one.
#pragma once

#include <common/dialogomodale.h>
#include <core/poste.h>

#include <array>
#include <vector>

class FlexGrid;
class QPushButton;
class txteuro;
class vqButtons_H;

class frmPoste : public DialogoModale
{
    Q_OBJECT

public:
    explicit frmPoste(QWidget *parent = nullptr);

    // The caller will not read risposta: "Ok" and "Annulla" close the window for good.
    void setdamenu() { m_daMenu = true; }
    // Paints the rows of the ticket sizes (1..10) a system uses.
    void evidenziaRiga(int numeri);

    // The actions of the buttons, as a click runs them.
    void modificaCella(int riga, int colonna);
    void selettore(int indice);
    bool ok();
    void azzera();
    // "Apri": false when nothing was loaded (cancelled, unreadable or damaged file).
    bool apri();
    bool salva();
    // The stakes of a row as the grid shows them (0 for an empty cell).
    [[nodiscard]] Vb::Currency cella(int numeri, int sorte) const;
    void impostaCella(int numeri, int sorte, Vb::Currency valore);

    FlexGrid *grid = nullptr;
    txteuro *txtEuro2 = nullptr;
    std::array<QPushButton *, 10> CmdMoney{};
    std::array<vqButtons_H *, 2> CmdOkAnnulla{};
    vqButtons_H *CmdApri = nullptr;
    vqButtons_H *CmdSave = nullptr;
    vqButtons_H *CmdAzzera = nullptr;

private:
    void riempi(const Principale::TabellaPoste &poste, bool soloModificabili);
    void aggiornaTotali();
    void confermaCella();
    void chiudi(bool conferma);

    bool m_daMenu = false;
    int m_riga = -1, m_colonna = -1;
};

// The palette's and the systems windows' opening: modal over the owner, the rows of the
// given ticket sizes painted; true after "Ok".
bool ApriPoste(QWidget *owner, bool daMenu, const std::vector<int> &evidenziate = {});
