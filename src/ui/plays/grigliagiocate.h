// What the windows of the plays share: a table made by the core shown in the grid (cells,
// formats, Tag, widths, every column centred), and the main window's "Tabella" menu from the
// window's button and from a right click on the grid.
#pragma once

#include <platform/gridsnapshot.h>

#include <QList>

class FlexGrid;
class QWidget;

namespace GrigliaGiocate {

// Widths in twips per column; 0 or less keeps the column's width.
void Mostra(FlexGrid &grid, const GridSnapshot &tabella, const QList<int> &larghezze);
// The "Tabella" button pops the table menu up under it on the grid; a right click on the
// grid pops it up at the mouse when it is enabled.
void CollegaMenuTabella(FlexGrid &grid, QWidget *pulsante);

} // namespace GrigliaGiocate
