// Openers of the windows on repetitions, presences and cycles for the main window's menus.
#pragma once

class QMdiArea;
class frmRipetizioni;

// "Ripeti&zioni": a new repetitions window (Lotto).
frmRipetizioni *ApriRipetizioni(QMdiArea *area);
class frmMultiPre;
// "Presenze &Multiple": a new multiple presences window (Lotto).
frmMultiPre *ApriMultiPre(QMdiArea *area);
class frmfreultciclo;
// "Frequenze &Ultimo ciclo": a new last-cycle frequencies window on the game.
frmfreultciclo *ApriFreUltCiclo(QMdiArea *area, int gioco);
class frmGrupCicl;
// "Gru&ppi Ciclici": a new cyclic groups window (Lotto).
frmGrupCicl *ApriGruppiCiclici(QMdiArea *area);
class colonne;
// "Analisi &Colonne" (analytic-board menu): a new column analysis window (Lotto).
colonne *ApriAnalisiColonne(QMdiArea *area);
class frmdyn;
// "Analisi D&inamica": a new dynamic analysis window (Lotto).
frmdyn *ApriAnalisiDinamica(QMdiArea *area);
class superfre;
// "Formazioni Su&perfrequenti per Cicli" and the palette's "superfre": a new window on the game.
superfre *ApriSuperfrequenti(QMdiArea *area, int gioco);
class frmInst;
// "Equilibrio &Instabile" and the palette's "equilibrio": a new window on the game.
frmInst *ApriEquilibrio(QMdiArea *area, int gioco);
