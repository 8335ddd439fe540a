// Steps every statistics table window shares: the positions chooser, the main window's
// "Tabella" menu from a button or at the mouse, dragging a formation into the forecasts
// container, a header-click sort with its arrow, showing a grid from its first data row.
#pragma once

#include <platform/gridsnapshot.h>

#include <QList>
#include <QString>

class FlexGrid;
class QWidget;

namespace StrumentiTabelle {

// The positions dialog with its caption and label: flags 1..ne+nb+nx (index 0 unused) ticked as they
// stand; asked again while the choice mixes extra numbers with the main positions. False
// (flags unchanged) when cancelled.
bool ScegliPosizioni(QWidget *padre, const QString &titolo, const QString &etichetta, int gioco,
                     int ne, int nb, int nx, const QString &paginahelp, QList<bool> &posizioni);
// Count of the active positions.
[[nodiscard]] int ContaPosizioni(const QList<bool> &posizioni);

// The "Tabella" menu on the grid, just below the button.
void MenuTabellaSotto(FlexGrid &grid, QWidget *pulsante);
// The "Tabella" menu at the mouse when it is enabled (right click on a grid): it works on
// the focused control.
void MenuTabellaAlMouse();

// Sorts the data rows by a column in one of two orders and draws the arrow in the header
// row (up for ascending).
void OrdinaConFreccia(FlexGrid &grid, int rigaTitoli, int colonna, bool discendente,
                      GridSnapshot::Ordine crescente, GridSnapshot::Ordine decrescente);

// Shows the grid from its first data row.
void MostraInizio(FlexGrid &grid);

} // namespace StrumentiTabelle
