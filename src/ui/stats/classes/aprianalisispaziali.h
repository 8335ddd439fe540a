// Openers of the universal analytic table and the spaziometria windows for the main window's
// menus.
#pragma once

class QMdiArea;
class frmSpace;
class frmTAU;
class frmspacetxt;

// "Tabellone Analitico Universale": a new window on the Lotto.
frmTAU *ApriTAU(QMdiArea *area);
// "Tabella &Grafica" of "S&paziometria": a new window on the game, maximised.
frmSpace *ApriSpace(QMdiArea *area, int gioco);
// "Tabella &Testuale" of "S&paziometria": a new text table, on the Lotto.
frmspacetxt *ApriSpaceTxt(QMdiArea *area);
