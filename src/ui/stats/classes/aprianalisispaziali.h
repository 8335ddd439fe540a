// Openers of the universal analytic table and the spaziometria windows for the main window's
// menus.
#pragma once

class QMdiArea;
class frmTAU;

// "Tabellone Analitico Universale": a new window on the Lotto.
frmTAU *ApriTAU(QMdiArea *area);
