// Openers of the archive search window: the statistics menu "&Ricerche su Archivi", the
// palette button "ricerca" and the windows that open a search on a formation.
#pragma once

#include <QString>

class QMdiArea;
class capogioco;
class estrazionale;
class ricerca;

// A new search window on the game, shown in the MDI area when given.
ricerca *ApriRicerca(QMdiArea *area, int gioco);
// A new search window on a game with a formation text (the user-tables result window).
ricerca *ApriRicercaFormazione(QMdiArea *area, int gioco, const QString &formazione);
// A new spy numbers window on the game ("&Numeri Spia", the palette button "spia").
capogioco *ApriNumeriSpia(QMdiArea *area, int gioco);
// A new draw-pattern window ("Ricerca Estra&zionale", the palette button "estrazionale").
estrazionale *ApriEstrazionale(QMdiArea *area);
