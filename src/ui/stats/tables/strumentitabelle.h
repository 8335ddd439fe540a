// Steps every statistics table window shares: the positions chooser, the main window's
// "Tabella" menu from a button or at the mouse, dragging a formation into the forecasts
// container, a header-click sort with its arrow, a sort by date that moves whole rows,
// showing a grid from its first data row, the command buttons or toolbar, the description box
// and the status bar.
#pragma once

#include <platform/gridsnapshot.h>

#include <QList>
#include <QString>

#include <functional>

class FlexGrid;
class QLabel;
class QStatusBar;
class QToolBar;
class QWidget;
class vqButtons_H;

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

// Sorts the data rows by a column, numerically when its cell in the second data row (the
// first when there is only one) is a number without ".", otherwise as text ignoring case;
// the arrow as OrdinaConFreccia. Nothing for a grid without data rows.
void OrdinaColonna(FlexGrid &grid, int colonna, bool discendente);

// Sorts rows prima..ultima by the "dd.mm.yyyy" date of a column ("-" before every date),
// ascending or descending; whole rows move, their colours with them.
void OrdinaPerData(FlexGrid &grid, int colonna, int prima, int ultima, bool crescente);

// Sorts the data rows by the number that `valore` reads from each text of a column (equal
// numbers keep their order) and draws the arrow as OrdinaConFreccia; whole rows move, their
// colours with them.
void OrdinaPerValore(FlexGrid &grid, int colonna, bool discendente, const std::function<double(const QString &)> &valore);

// Sorts the data rows by the draw of a "[draw]  date" column ("-" before every draw) and
// draws the arrow as OrdinaConFreccia; whole rows move, their colours with them.
void OrdinaPerEstrazione(FlexGrid &grid, int colonna, bool discendente);

// Shows the grid from its first data row.
void MostraInizio(FlexGrid &grid);

// The command buttons "Tabella" (disabled) and "Elabora" with their pictures.
[[nodiscard]] vqButtons_H *PulsanteTabella(QWidget *padre);
[[nodiscard]] vqButtons_H *PulsanteElabora(QWidget *padre);
// The text-only toolbar (named Toolbar1) with the actions "tabella" ("Tabella", disabled)
// and "elabora" ("Elabora"), in this order; the window adds its own controls after them.
[[nodiscard]] QToolBar *BarraTabellaElabora(QWidget *padre);
// The status bar (named StatusBar1) without a size grip, and a sunken panel added to it
// taking `allunga` shares of its width.
[[nodiscard]] QStatusBar *BarraStato(QWidget *padre);
QLabel *PannelloStato(QStatusBar &barra, int allunga);
// The read-only, centred description box above a table (named Text1).
[[nodiscard]] QLabel *CasellaDescrizione(QWidget *padre);

} // namespace StrumentiTabelle
