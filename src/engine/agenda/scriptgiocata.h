// The Quillex script of a play of the agenda: its numbers, wheels and stakes registered as
// play 1 of the script engine's play simulation, played over the last 101 draws, with the
// simulation's report.
#pragma once

#include "agenda/giocataagenda.h"

#include <QString>
#include <QStringList>

namespace ScriptGiocata {

// The script's lines (without line ends).
[[nodiscard]] QStringList righe(const GiocataAgenda &g);
// The lines joined with CR LF, as the file holds them.
[[nodiscard]] QString testo(const GiocataAgenda &g);

// Refusal of a play with an ambetto stake on its first draw (the script cannot play it); empty
// when the script can be written.
[[nodiscard]] QString rifiuto(const GiocataAgenda &g);
// What the script leaves out of the play (estratto determinato stakes, stop conditions on the
// estratto determinato and the ambetto); empty when nothing.
[[nodiscard]] QString avviso(const GiocataAgenda &g);
// The proposed file name: the note's first line without path separators or control characters,
// "Giocata n" when nothing is left.
[[nodiscard]] QString nomeProposto(const GiocataAgenda &g, int indice);

} // namespace ScriptGiocata
