// The texts of the draws browser: one draw of any game as plain text (date, then the numbers
// laid out by game), its counter, and the utterances that read it aloud.
#pragma once

#include <QString>
#include <QStringList>

class cl_archivio;

namespace TestoMiniBrowser {

// The draw's text, lines joined by CR LF.
[[nodiscard]] QString testo(const cl_archivio &a, int n);
// "n/N - ordinal in the year/yyyy".
[[nodiscard]] QString contatore(const cl_archivio &a, int n);
// The ordinal word of positions 1..7 ("primo" .. "settimo"), empty for the others.
[[nodiscard]] QString ordinale(int posizione);
// What is read aloud, in order: the game's name, the date, then the numbers; the extra
// numbers named as they are (Jolly, SuperStar, Oro, Doppio Oro, Euronumero, Numerone).
[[nodiscard]] QStringList letture(const cl_archivio &a, int n);

} // namespace TestoMiniBrowser
