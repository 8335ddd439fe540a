// Openers of the delay statistics windows for the main window's menus.
#pragma once

class QMdiArea;
class simul;
class statrit;

// "Statistic&he Ritardi": a new delay-length window on the game.
statrit *ApriStatRit(QMdiArea *area, int gioco);
// "S&imulazione Estrazioni": a new simulation window on the game.
simul *ApriSimulazione(QMdiArea *area, int gioco);
