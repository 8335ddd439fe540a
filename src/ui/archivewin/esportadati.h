// The main window's exports of the pair and triple data of a game ("Esporta &dati Ambi",
// "Es&porta dati Terni"): the game (and the Lotto wheel) asked, a text file chosen, the
// lines of DatiAmbiTerni written whole or not at all.
#pragma once

class QWidget;

void EsportaDatiAmbi(QWidget *owner);
void EsportaDatiTerni(QWidget *owner);
