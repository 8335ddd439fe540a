// Openers of the statistics tables for the main window's statistics menu and palette.
#pragma once

class QMdiArea;
class frmAmbi;
class frmAmbiBiv;
class frmCinqSincr;
class frmEstrattiBiv;
class frmSincrononi;
class frmTVA;
class frmEstratti;
class frmNRuote;
class frmspinaci;

// Statistics menu "&Estratti" and the palette button "estratti": a new table of drawn
// numbers on the game (the main window's current game), shown in the MDI area when given.
frmEstratti *ApriFrmEstratti(QMdiArea *area, int gioco);
// Statistics menu "&Tabelle Ambi" and the palette button "ambi": new pair tables.
frmAmbi *ApriFrmAmbi(QMdiArea *area, int gioco);
// Statistics menu "Trian&golo degli Ambi": a new triangle of pairs.
frmspinaci *ApriTriangoloAmbi(QMdiArea *area, int gioco);
// Statistics menu "Statistiche a N Ru&ote": new statistics over N wheels (Lotto).
frmNRuote *ApriNRuote(QMdiArea *area);
// Synchronism menu "&Sincrononi": new synchronous numbers (Lotto).
frmSincrononi *ApriSincrononi(QMdiArea *area);
// Synchronism menu "&Filtro Cinquine Sincrone": a new synchronous quintuples filter (Lotto).
frmCinqSincr *ApriCinqSincr(QMdiArea *area);
// Triples menu "Terni Vergini" (perAmbo false: both distribution tabs shown) and "Terni
// Vergini per Ambo" (perAmbo true: the list alone): new never-drawn triples.
frmTVA *ApriTVA(QMdiArea *area, bool perAmbo);
// "Ambi &Bi-Trivalenti" and "Estratti &Bi-Trivalenti": new bivalent pairs or numbers.
frmAmbiBiv *ApriAmbiBiv(QMdiArea *area);
frmEstrattiBiv *ApriEstrattiBiv(QMdiArea *area);
