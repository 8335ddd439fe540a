// Openers of the delay statistics windows for the main window's menus.
#pragma once

class QMdiArea;
class frmFreddi;
class frmMaxSto;
class frmfasce;
class massimi;
class simul;
class statrit;

// "&Classifica Ritardi e Presenze": a new ranking window on the game.
massimi *ApriClassifica(QMdiArea *area, int gioco);
// "&Massimi Storici": a new record delays window on the game.
frmMaxSto *ApriMaxSto(QMdiArea *area, int gioco);
// "Statistic&he Ritardi": a new delay-length window on the game.
statrit *ApriStatRit(QMdiArea *area, int gioco);
// "S&imulazione Estrazioni": a new simulation window on the game.
simul *ApriSimulazione(QMdiArea *area, int gioco);
// "Numeri &Freddi" (ambiFreddi clear, on "Estratti") and "Ambi &Freddi" (on "Coppie per
// ambata"): a new cold numbers window on the game.
frmFreddi *ApriFreddi(QMdiArea *area, int gioco, bool ambiFreddi);
// "&Fasce di Ritardo": a new delay-bands window on the Lotto.
frmfasce *ApriFasce(QMdiArea *area);
