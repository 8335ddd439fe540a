// Openers of the further delay windows for the main window's menus, the statistics palette
// and the analytic board.
#pragma once

class QMdiArea;
class frmRitComp;
class frmRitCons;
class frmRitGlob;
class frmRPD;
class frmRitRec;
class frmSerieRit;
class frmSpaDet;
class frmStatPrimiRit;
class frmtuttonum;

// "Ritar&di Recenti" (and the palette's "ritrec"): a new recent-delays window on the game.
frmRitRec *ApriRitRec(QMdiArea *area, int gioco);
// "Ritardi &Globali": a new global-delay window on the Lotto.
frmRitGlob *ApriRitGlob(QMdiArea *area);
// "Ritardi Comp&arati": a new compared-delays window on the Lotto.
frmRitComp *ApriRitComp(QMdiArea *area);
// "Posti &Determinati": a new window of delays at fixed positions on the Lotto.
frmRPD *ApriRPD(QMdiArea *area);
// "Serie &di Ritardi": a new delay-series window on the game.
frmSerieRit *ApriSerieRit(QMdiArea *area, int gioco);
// "Spazi &Determinati": a new fixed-spaces window on the Lotto.
frmSpaDet *ApriSpaDet(QMdiArea *area);
// "Ri&tardi Consecutivi": a new consecutive-delays window on the game.
frmRitCons *ApriRitCons(QMdiArea *area, int gioco);
// "&Statistiche Primi Ritardatari": a new first-delayed-numbers window on the Lotto.
frmStatPrimiRit *ApriStatPrimiRit(QMdiArea *area);
// "T&utto su un Numero" (number 1) and the analytic board's number command: a new window on
// the number; a number outside 1..90 opens nothing.
frmtuttonum *ApriTuttoNumero(QMdiArea *area, int numero = 1);
