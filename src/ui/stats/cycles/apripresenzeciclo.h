// Openers of the presences in the last cycles and of the cyclometric circle for the main
// window's menus, toolbar and palettes.
#pragma once

class QMdiArea;
class frmFreRec;

// "&Presenze Ultimi Cicli": a new window on the game, its table computed at once.
frmFreRec *ApriPresenzeUltimiCicli(QMdiArea *area, int gioco);
