// Openers of the windows built on the analytic boards: the pair and triple table and the
// board searches and statistics, each a new window at every use of its menu item.
#pragma once

class QMdiArea;
class frmIsocroni;
class geometrica;
class frmLivSincro;
class frmStatAna;
class frmTabAmbi;

// "Ta&bellone Analitico Ambi" (modo 2) and "Tabellone Analitico Terni" (modo 3), on the
// main window's current game.
frmTabAmbi *ApriTabelloneAmbi(QMdiArea *area, int modo, int gioco);
// "Numeri &Isocroni" (menu Sincronismo).
frmIsocroni *ApriIsocroni(QMdiArea *area);
// "Analisi Livelli di &Sincronismo".
frmLivSincro *ApriLivelliSincronismo(QMdiArea *area);
// "Analisi &Geometrica" (Ctrl+H).
geometrica *ApriGeometrica(QMdiArea *area);
// "St&atistiche Tabellone Analitico".
frmStatAna *ApriStatisticheTabellone(QMdiArea *area);
