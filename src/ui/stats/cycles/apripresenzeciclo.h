// Openers of the presences in the last cycles and of the cyclometric circle for the main
// window's menus, toolbar and palettes.
#pragma once

class QMdiArea;
class QString;
class frmFreRec;

// "&Presenze Ultimi Cicli": a new window on the game, its table computed at once.
frmFreRec *ApriPresenzeUltimiCicli(QMdiArea *area, int gioco);

class ciclo;

// "&Cerchio Ciclometrico" and the toolbar's "cerchio": a new circle on the game's latest draw.
ciclo *ApriCerchio(QMdiArea *area, int gioco);
// The archive window's "Ciclo": a new circle on a Lotto draw and wheel 1..11.
ciclo *ApriCerchioEstrazione(QMdiArea *area, int estrazione, int ruota);
// A new circle of the game with the numbers ("05.23.47") drawn on it, as a play's or a
// forecast's numbers are shown.
ciclo *ApriCerchioNumeri(QMdiArea *area, int gioco, const QString &numeri);
