// The geometry of the desktop clock: dial marks and hands in pixels of its window, the dial
// centred on (188, 188), angles growing clockwise from twelve o'clock.
#pragma once

#include <QLineF>
#include <QPointF>

namespace LancetteOrologio {

inline constexpr double kCentro = 188.0;

// The hands at s whole seconds since midnight (any value; it is reduced to one day).
struct Lancette
{
    QLineF ore;
    QLineF minuti;
    QLineF secondi;
};
[[nodiscard]] Lancette aSecondi(int s);

// The angle in radians of each hand (0 = three o'clock, -pi/2 = twelve o'clock).
[[nodiscard]] double angoloOre(int s);
[[nodiscard]] double angoloMinuti(int s);
[[nodiscard]] double angoloSecondi(int s);

// Centre of the dial mark of minute i (0..59) and its diameter (10 every five minutes, else 5).
[[nodiscard]] QPointF centroTacca(int i);
[[nodiscard]] double diametroTacca(int i);
// Top-left corner of the 10 x 10 close area over the two o'clock mark.
[[nodiscard]] QPointF areaChiusura();

} // namespace LancetteOrologio
