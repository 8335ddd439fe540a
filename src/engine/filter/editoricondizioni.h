// The condition editors seen from the filter: for each kind, the caption of a new
// condition, the opener (a condition into the content of its dialog), the reader (the
// dialog's content into the condition) and the confirmation checks of the dialog; and the
// rules that say which table boxes a dialog shows.
#pragma once

#include "recordfiltro.h"
#include "statoeditore.h"

#include <QString>
#include <QStringList>

namespace EditoriCondizione {

using Filtri::EsitoConferma;
using Filtri::StatoEditore;
using Filtri::ValidaIntervalli;

// One kind's editor.
struct Editore
{
    const char *titoloNuova; // caption of a new condition's dialog
    void (*apri)(const CondizioneFiltro &c, StatoEditore &s);
    void (*leggi)(const StatoEditore &s, CondizioneFiltro &c);
    EsitoConferma (*conferma)(const StatoEditore &s, const ValidaIntervalli &intervalli);
};

// The editor of kind 1..11; nullptr for any other kind.
[[nodiscard]] const Editore *editore(int tipo);

// The dialog of a new condition of a kind in a group: every position ticked, the numbers
// (Somma: every number selected), no weights, the game and draws of Ripetizioni.
[[nodiscard]] StatoEditore statoNuovo(int tipo, const QString &nomeGruppo, const QStringList &vociPeso);
// The dialog of a stored condition, through its kind's opener.
[[nodiscard]] StatoEditore statoModifica(const CondizioneFiltro &c, const QString &titolo,
                                         const QStringList &vociPeso);

// What every reader writes alike: the active flag, the 20 positions and the weights index.
void scriviComuni(const StatoEditore &s, CondizioneFiltro &c);

// ---- Colonna Filtro (kind 1) ----
void editCondColFiltro(const CondizioneFiltro &c, StatoEditore &s);
void leggiCondColFiltro(const StatoEditore &s, CondizioneFiltro &c);
EsitoConferma confermaColFiltro(const StatoEditore &s, const ValidaIntervalli &intervalli);
// Box i of either table shown: box 0 always, all in weights mode, else i <= chosen numbers.
[[nodiscard]] bool visibileColFiltro(const StatoEditore &s, int i);

// ---- Pari, Dispari (2, 3), Consecutivi, Specchi (6, 9) ----
void editCondPD(const CondizioneFiltro &c, StatoEditore &s);
void leggiCondPD(const StatoEditore &s, CondizioneFiltro &c);
void editCondConsSpecchi(const CondizioneFiltro &c, StatoEditore &s);
void leggiCondConsSpecchi(const StatoEditore &s, CondizioneFiltro &c);
EsitoConferma confermaPD(const StatoEditore &s, const ValidaIntervalli &intervalli);
// The last table entry in use: 20 for kinds 2 and 3, 19 for 6 and 9.
[[nodiscard]] int ultimaVocePD(int tipo);
// Box i shown with `posizioni` positions ticked; and whether the position rule resets it.
[[nodiscard]] bool visibilePD(int tipo, int posizioni, int i);
[[nodiscard]] bool azzeraPD(int tipo, int posizioni, int i);

// ---- Somma (4), Rango (7) ----
void editCondSomma(const CondizioneFiltro &c, StatoEditore &s);
void leggiCondSomma(const StatoEditore &s, CondizioneFiltro &c);
void editCondRango(const CondizioneFiltro &c, StatoEditore &s);
void leggiCondRango(const StatoEditore &s, CondizioneFiltro &c);
EsitoConferma confermaSomma(const StatoEditore &s, const ValidaIntervalli &intervalli);
// The number frame: shown while the caption holds "Somma" and the numbers are in use.
[[nodiscard]] bool numeriVisibiliSomma(const StatoEditore &s);

// ---- Resti (5) ----
void editCondResti(const CondizioneFiltro &c, StatoEditore &s);
void leggiCondResti(const StatoEditore &s, CondizioneFiltro &c);
EsitoConferma confermaResti(const StatoEditore &s, const ValidaIntervalli &intervalli);

// ---- Distanze (8) ----
void editCondDistanze(const CondizioneFiltro &c, StatoEditore &s);
void leggiCondDistanze(const StatoEditore &s, CondizioneFiltro &c);
EsitoConferma confermaDistanze(const StatoEditore &s, const ValidaIntervalli &intervalli);
// The default name of a Distanze condition.
[[nodiscard]] QString nomeDistanze(const CondizioneFiltro &c);

// ---- Ripetizioni (10) ----
void editCondRipetizioni(const CondizioneFiltro &c, StatoEditore &s);
void leggiCondRipetizioni(const StatoEditore &s, CondizioneFiltro &c);
EsitoConferma confermaRipetizioni(const StatoEditore &s, const ValidaIntervalli &intervalli);
constexpr int kEstrazioniRecenti = 180;

// ---- Uguali-Distinte (11) ----
void editCondUD(const CondizioneFiltro &c, StatoEditore &s);
void leggiCondUD(const StatoEditore &s, CondizioneFiltro &c);
EsitoConferma confermaUD(const StatoEditore &s, const ValidaIntervalli &intervalli);
// The five groupings of cmbGruppo, in order.
[[nodiscard]] QStringList gruppiUD();

// Kinds 2, 3 and 11 and Ripetizioni: box i (1..20) shown while i <= ticked positions.
[[nodiscard]] inline bool visibileFinoA(int posizioni, int i) { return i == 0 || i <= posizioni; }

} // namespace EditoriCondizione
