// Openers of the windows on number classes, sums and distances, summative methods and bets,
// for the main window's menus and the statistics palette.
#pragma once

class QMdiArea;
class frmOmog;
class frmSoDi;
class frmScommesse;
class frmMetSom;

// "&Gruppi Omogenei" (and the palette's "omog"): a new homogeneous-groups window on the
// current game when it is one of games 0..3, else on the first of them enabled; with none of
// them enabled a message and no window.
frmOmog *ApriOmog(QMdiArea *area, int gioco);
// "&Somme e Distanze": a new sums-and-distances window on the game.
frmSoDi *ApriSoDi(QMdiArea *area, int gioco);
// "Statistiche Scommesse": a new betting-statistics window on the game.
frmScommesse *ApriScommesse(QMdiArea *area, int gioco);
// "Metodi Sommati&vi": a new summative-methods window on the game.
frmMetSom *ApriMetSom(QMdiArea *area, int gioco);
