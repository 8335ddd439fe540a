// Openers of the windows of plays, prizes and probabilities for the main window's menus and
// the economic tools palette: a new window on each call, shown in the MDI area when given.
#pragma once

class QMdiArea;
class frmCalcoloProb;
class frmVinciteCalc;
class frmtestgiocata;
class frmvincite;

// "&Tabella Vincite" and the palette button "tabvinc".
frmvincite *ApriTabellaVincite(QMdiArea *area);
// "&Calcolo Vincite" and the palette button "calcvinc".
frmVinciteCalc *ApriCalcoloVincite(QMdiArea *area);
// "Calcolo delle &Probabilità" and the palette button "tabstat": on the main window's game.
frmCalcoloProb *ApriCalcoloProbabilita(QMdiArea *area, int gioco);
// "&Test rapido giocata" and the palette button "testgiocata": on the main window's game,
// from the draw nearest to now.
frmtestgiocata *ApriTestGiocata(QMdiArea *area, int gioco);
