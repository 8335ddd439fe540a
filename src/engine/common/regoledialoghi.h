// Small rules of the shared dialogs that need no window.
#pragma once

#include <QDate>
#include <QString>

#include <utility>

namespace RegoleDialoghi {

// tabesp: whether the confirm button is enabled after a change of the ticks. The captions
// "Stampa estrazione" and "Pulsante Lotto Internazionale" keep the state the caller gave.
[[nodiscard]] bool confermaAbilitata(const QString &caption, int spuntati, bool statoAttuale);

// frmSistOp: the two column sliders after slider `mosso` (0 or 1) took `valore`: the first
// never goes past the second, the other is dragged along.
[[nodiscard]] std::pair<int, int> cursoriColonne(int mosso, int valore, int primo, int secondo);
// "Colonne da " + first + " a " + second.
[[nodiscard]] QString testoColonne(int primo, int secondo);

// frmmonth: years offered 1871..3000.
constexpr int kPrimoAnno = 1871;
constexpr int kUltimoAnno = 3000;
// "Data selezionata: martedì 05 marzo 2024".
[[nodiscard]] QString testoDataSelezionata(const QDate &data);

} // namespace RegoleDialoghi
