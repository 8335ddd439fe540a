// Draws read from a text (the clipboard) and the date proposed for a new draw.
#pragma once

#include "modificheestrazioni.h"

#include <QDate>
#include <QString>

#include <array>

namespace Archivi {

// A Lotto draw pasted into the insert dialog: its date and boxes 1..55 (index 0 unused;
// box 5(w-1)+p is wheel w, position p; boxes not given are 0).
struct LottoDaTesto
{
    QDate data;
    std::array<int, 56> caselle{};
};

// Reads "day month year n1 n2 ..." where the parts are separated by blanks, ".", "/", "-",
// "'", "|" and line ends, and the month may be written as an Italian month name (full or
// abbreviated, any case). 53 to 58 numbers in all (the Nazionale may be missing). A year of
// two digits becomes the 20xx year, or the 19xx year when 20xx would lie after oggi.
// False with the message in *errore (the texts of the insert dialog).
bool leggiLottoDaTesto(const QString &testo, LottoDaTesto *out, QString *errore, QDate oggi = QDate::currentDate());

// The year of a two-digit year: the nearest year ending so that is not after oggi's year.
[[nodiscard]] int annoQuattroCifre(int anno, QDate oggi = QDate::currentDate());

// A WinForLife line: "date time n1 .. n10 numerone" separated by single blanks, the date
// day/month/year (also with "." or "-"), the time hh:mm or hh:mm:ss. The draw is given in
// the game's row (column 0 = 0, 1..10 the numbers as they stand, 11 the Numerone) and
// validated with controllaEstrazione. False with the reason in *errore.
bool leggiWinForLifeDaTesto(const cl_archivio &archivio, const QString &testo, EstrazioneNuova *out,
                            QString *errore, QDate oggi = QDate::currentDate());

// The date proposed for the draw after the reference draw: one day later at least, until
// the weekday (digit 1 Sunday .. 7 Saturday) is among giorni; the time of day is kept.
// Empty giorni: the next day.
[[nodiscard]] double dataProposta(double riferimento, const QString &giorni);

// The moment proposed for a new draw after draw dopo of the archive (0: after the last):
// WinForLife the next hourly draw (7:00 .. 23:00), the other games dataProposta with their
// draw days. 0 when the archive has no such draw.
[[nodiscard]] double dataProssima(const cl_archivio &archivio, int dopo = 0);

} // namespace Archivi
