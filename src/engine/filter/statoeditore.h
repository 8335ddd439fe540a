// The plain content of a condition editor dialog: what its controls hold, control by
// control. The filter fills it from a condition before an edit dialog opens and stores it
// back after Ok; each dialog only maps its controls to it. The rules that decide which
// table boxes are shown, and the confirmation checks, are functions of this content.
#pragma once

#include "recordfiltro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace Filtri {

// The ten intervals of one interval editor: 1..10, -1 for an interval not ticked.
struct IntervalliEditore
{
    IntervalliEditore() { min.fill(-1); max.fill(-1); }
    std::array<double, 11> min{};
    std::array<double, 11> max{};

    bool operator==(const IntervalliEditore &) const = default;
};

struct StatoEditore
{
    // Set by the filter before the dialog shows.
    std::int16_t tipo = 0;    // kind 1..11
    bool nuova = true;        // a new condition (else an edit)
    QString titolo;           // the window's caption
    QString nomeGruppo;       // the group of a new condition
    QStringList vociPeso;     // the items of ComboPeso
    QString testoConferma;    // the caption of CmdInser

    // Shared controls.
    int indicePeso = 0;                       // ComboPeso
    bool attiva = true;                       // Check1
    std::array<bool, 20> posizioni{};         // chkPos(0..19)
    std::array<std::int16_t, 21> pres{};      // pres(0..20)
    std::array<std::int16_t, 21> cons{};      // cons(0..20)
    bool combo1Attivo = false;                // Combo1 enabled
    int combo1 = 0;                           // Combo1 list index (-1: nothing selected)
    bool combo2Attivo = false;
    int combo2 = 0;
    std::array<bool, 91> numeri{};            // ctlNumSel1, 1..90
    IntervalliEditore intervalli1, intervalli2, intervalli3, intervalli4; // MultiInt1..4
    bool check2 = false;                      // recovery intervals in use
    bool check3 = false;                      // recovery intervals of the pair (distances)

    // Own controls of some kinds.
    int misura = 1;                   // Distanze, Ripetizioni: selected Option1 + 1
    bool misuraBloccata = false;      // an edit: the other measures disabled
    int divisore = 2;                 // Resti: UpDown1
    bool tutteLeCoppie = false;       // Distanze: chkcombdist
    int distanza = 1;                 // Distanze: Combo2 index + 1
    QString testoDistanza;            // Distanze: Text1
    int posizione1 = 1;               // Distanze: Combo3 index + 1
    int posizione2 = 2;               // Distanze: Combo4 index + 1
    std::array<std::int16_t, 90> distanze{}; // Distanze: tabellaDS 1..89
    int gioco = 0;                    // Ripetizioni: tipog1
    int ruota = 1;                    // Ripetizioni: comboRuota index + 1
    int posizioniArchivio = 5;        // Ripetizioni: items of listpos
    std::array<bool, 21> posArchivio{};   // Ripetizioni: listpos items 1..posizioniArchivio
    std::array<bool, 181> estrazioni{};   // Ripetizioni: List1 items 1..180
    int criterio = 1;                 // Ripetizioni: Combo4 index + 1
    int combo3 = 0;                   // Ripetizioni: Combo3 index (recovery of measure 2)
    int gruppoUD = 0;                 // Uguali-Distinte: cmbGruppo
    int modoUD = 0;                   // Uguali-Distinte: selected Option1

    [[nodiscard]] int posizioniAttive() const;
    [[nodiscard]] int numeriScelti() const;
    [[nodiscard]] bool pesi() const { return indicePeso > 0; }

    bool operator==(const StatoEditore &) const = default;
};

// The outcome of a confirmation: accepted, refused with a message, or stopped by an
// interval editor (which shows its own message).
struct EsitoConferma
{
    bool accettata = false;
    QString messaggio;

    [[nodiscard]] static EsitoConferma ok() { return {true, QString()}; }
    [[nodiscard]] static EsitoConferma rifiuto(const QString &m) { return {false, m}; }
};

// Asks interval editor k (1..4) to validate itself (showing its message); true when valid.
using ValidaIntervalli = std::function<bool(int editor)>;

// Messages shared by the editors.
namespace MessaggiEditore {
[[nodiscard]] QString posizioni();   // no position ticked
[[nodiscard]] QString numeri();      // no number chosen
[[nodiscard]] QString tabelle();     // a table with nothing allowed
} // namespace MessaggiEditore

// The recovery slot of a combo: list index + 1 while enabled, else 0.
[[nodiscard]] std::int16_t slotDaCombo(bool attivo, int indice);
// The combo of a stored table: enabled on list index slot - 1 when some entry 0..ultimo is 2.
void comboDaTabella(const std::array<std::int16_t, 21> &tabella, int ultimo, std::int16_t slot,
                    bool &attivo, int &indice);
// True when some entry of a..b is in state 2 / in state 1 or 2.
[[nodiscard]] bool haRecupero(const std::int16_t *valori, int a, int b);
[[nodiscard]] bool haAmmessi(const std::int16_t *valori, int a, int b);

} // namespace Filtri
