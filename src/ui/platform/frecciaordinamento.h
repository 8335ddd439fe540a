// The sort arrow of a grid's header row (Principale.FrecciaOrdinamento).
#pragma once

#include <QPixmap>

class FlexGrid;

namespace Principale {

// Clears the cell pictures of the header row and puts the arrow (up or down, resources
// 151/152) right-centred in the sorted column; the grid is visible afterwards.
void FrecciaOrdinamento(FlexGrid &grid, int rigaTitoli, int colonna, bool su);

// The arrow picture itself.
[[nodiscard]] QPixmap ImmagineFreccia(bool su);

} // namespace Principale
