// Steps every statistics window shares: making its game the main window's current one when
// it is activated, dragging a cell's label out of a grid, the wheel menu on a right click
// and showing a new window.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class FinestraFiglia;
class FlexGrid;
class QMdiArea;
class QWidget;

namespace FinestreStatistiche {

// The main window's kvmain.mostraBarra, installed at start-up (none in tests).
std::function<void(int gioco)> &gestoreBarra();
// Makes a game the main window's current one; nothing without a main window.
void mostraBarra(int gioco);
// Makes the game that `gioco` gives the main window's current one each time the window
// becomes the active one, as a top-level window or inside an MDI child window; a negative
// game (none chosen yet) changes nothing.
void barraAllAttivazione(QWidget *finestra, std::function<int()> gioco);
// The header click of a statistics grid: sorts its data rows by the column, numerically
// when the column's cell in grid row 2 is a number without ".", otherwise (also when there
// is no row 2) as text ignoring case, descending or ascending, with the arrow in the header
// (in header row rigaFreccia of a grid with more than one).
void OrdinaIntestazione(FlexGrid &grid, int colonna, bool discendente, int rigaFreccia = 0);
// Starts a drag of a text label from a widget; nothing for an empty text.
void trascina(QWidget *sorgente, const QString &testo);
// A right click on the bare surface of a window (no control under the pointer) or on one of
// the given captions pops up the main window's wheel menu.
void menuRuoteAlClic(QWidget *superficie, std::initializer_list<QWidget *> etichette);
// The same over several surfaces of a window, where any label on them counts as a caption.
void menuRuoteSulFondo(QWidget *finestra, const std::vector<QWidget *> &superfici);
// Shows a new window, deleted when closed, at the top left of the MDI area when given
// (otherwise in the program's own area).
void mostraInArea(QMdiArea *area, FinestraFiglia *f);
// A new window of type F, built by its own constructor, shown in the area.
template <class F>
F *apriInArea(QMdiArea *area)
{
    auto *f = new F;
    mostraInArea(area, f);
    return f;
}

} // namespace FinestreStatistiche
