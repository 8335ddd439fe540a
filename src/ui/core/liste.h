// The standard lists of wheels, bet kinds and draw positions filled into list controls.
#pragma once

#include <QList>

class QComboBox;
class QListWidget;
class QWidget;

namespace Principale {

// Appends Bari.. (up to ten wheels; "Tutte" after them when count is 11); selects item 0.
void RiempiListaRuote(QComboBox &lista, int quanti);
void RiempiListaRuote(QListWidget &lista, int quanti);
// Clears the list and fills the bet kinds of a game, selecting the user's default kind.
void RiempiListaSorti(int gioco, int massimo, QComboBox &lista);
void RiempiListaSorti(int gioco, int massimo, QListWidget &lista);
// The sorte a list filled by RiempiListaSorti names: the Lotto's names count from Ambata = 1,
// the other games' entries are the sorte itself (the 10eLotto's list starts at 0).
[[nodiscard]] int SorteScelta(int gioco, const QComboBox &lista);
// Clears a multi-select list and fills the draw positions, main positions selected.
void RiempiListaPosizioni(int gioco, QListWidget &lista, int principali, int bonus, int extra);
// The selection of a positions list; false (after the warning) when extra numbers are mixed
// with the main positions.
bool ControllaPosizioniExtra(const QListWidget &lista, int gioco);

} // namespace Principale
