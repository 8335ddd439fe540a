// The main window's tools on the active draws: making every draw of a game active again, and
// the list of the runs of active (and inactive) draws in a grid window.
#pragma once

class QWidget;
class frmgrid;

// "&Attiva tutte le estrazioni...": asks the game, then every draw active, every filter on.
void AttivaTutteEstrazioni(QWidget *owner);
// "&Elenco estrazioni attive...": asks the game; the new grid window, or nullptr when
// cancelled or when every draw is active (then said in a message).
frmgrid *ElencoEstrazioniAttive(QWidget *owner);
