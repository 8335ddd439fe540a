// The guarantee computation of a system as the user meets it: the choice of the sizes of the
// guessed sets, the run behind the progress strip, and the two-tab results window
// ("Garanzie", "Probabilità Totale"); and the silent short text for other callers.
#pragma once

#include <systems/garanzie.h>

#include <QString>

#include <vector>

class cl_sistema;
class FlexGrid;
class QIcon;
class QWidget;
class frmMultiTab;

namespace GaranzieSistema {

using Richiesti = std::array<bool, Garanzie::kMassimoIndovinati + 1>;

// The "Garanzie" grid before any result: headers, sorte bands and the rows of each m.
void impostaGriglia(FlexGrid &g);
// The cells of the computed and the stopped sizes.
void scriviRisultati(FlexGrid &g, const Garanzie::Risultato &r);
// The "Probabilità Totale" grid, whole.
void scriviProbabilita(FlexGrid &g, const Garanzie::Risultato &r);

// The sizes to compute, asked in the check-list dialog (all ticked); false when cancelled.
[[nodiscard]] bool chiediIndovinati(QWidget *padre, int n, Richiesti &richiesti);

// Window mode: asks the sizes, computes with the progress strip (Esc stops) and shows the
// results window, closing the earlier ones; null when cancelled. incluse: as Garanzie::calcola.
frmMultiTab *calcoloGaranzie(QWidget *padre, const cl_sistema &s, const std::vector<bool> &incluse, const QIcon &icona);

// Text mode: computes the asked sizes silently (the strip shows the progress) and returns the
// guarantee text; empty when stopped or when nothing is guaranteed.
[[nodiscard]] QString testoGaranzie(const cl_sistema &s, const Richiesti &richiesti, const std::vector<bool> &incluse,
                                    bool superena);

} // namespace GaranzieSistema
