// What the draw poster of the other games (10eLotto, SiVinceTutto, VinciCasa, EuroJackpot,
// WinForLife, MillionDay) shows, apart from drawing it: the heading, the WinForLife hour, the
// rows of numbers and the further lines (gold numbers, Numerone, Euro numbers). Their places
// are ImpaginazioneModuli::altroGioco.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class cl_archivio;

namespace ModuloAltriGiochi {

struct Contenuto
{
    QString intestazione;        // "Concorso 12 del 21.08.2026", the date as the archive writes it
    QString ora;                 // WinForLife: "delle ore 18"; empty for the other games
    // The rows of numbers: 10eLotto four rows of five cells, WinForLife two; the other games one
    // row with one text, every number followed by one blank.
    std::vector<QStringList> righe;
    // Further lines, top to bottom: 10eLotto "Numero Oro: 7", "Doppio Oro: 7 45"; WinForLife
    // the word Numerone and the number; EuroJackpot "Euronumeri: " and "3  9".
    QStringList altre;
};

// The poster's texts for draw e of the archive of game gioco (2..7). A position the archive
// has no number for prints as "0".
[[nodiscard]] Contenuto contenuto(int gioco, const cl_archivio &archivio, int e);

// The hour (0..23) of a date serial, as the archive writes it (no time zone involved).
[[nodiscard]] int ora(double data);

} // namespace ModuloAltriGiochi
