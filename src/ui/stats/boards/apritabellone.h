// Openers of the analytic boards: the Lotto board window, the text board written to the
// documents folder and opened, and the board of one wheel in a grid window.
#pragma once

class QMdiArea;
class QWidget;
class cl_tabellone;
class frmTabAnalitico;
class frmgrid;

// Menu "&Tabellone Analitico" (F4): a new board window on the Lotto.
frmTabAnalitico *ApriTabelloneAnalitico(QMdiArea *area);
// The board's text in "tabellone analitico.txt" of the documents folder (the row order
// asked first), opened in the system's editor; false when nothing was written.
bool ApriTabelloneTestuale(const cl_tabellone &t, QWidget *owner);
// The board of wheel r (0: the user chooses it) in a new grid window; null when cancelled.
frmgrid *ApriTabelloneSuRuota(const cl_tabellone &t, int r, QWidget *owner);
// The main window's menu items: a new board at the Lotto archive's finric.
bool TabelloneTestualeLotto(QWidget *owner);
frmgrid *TabelloneSuRuotaLotto(QWidget *owner);
