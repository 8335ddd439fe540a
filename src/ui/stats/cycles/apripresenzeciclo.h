// Openers of the presences in the last cycles and of the cyclometric circle for the main
// window's menus, toolbar and palettes.
#pragma once

class QMdiArea;
class frmFreRec;

// "&Presenze Ultimi Cicli": a new window on the game, its table computed at once.
frmFreRec *ApriPresenzeUltimiCicli(QMdiArea *area, int gioco);

class ciclo;

// "&Cerchio Ciclometrico" and the toolbar's "cerchio": a new circle on the game's latest draw.
ciclo *ApriCerchio(QMdiArea *area, int gioco);
// The archive window's "Ciclo": a new circle on a Lotto draw and wheel 1..11.
ciclo *ApriCerchioEstrazione(QMdiArea *area, int estrazione, int ruota);
