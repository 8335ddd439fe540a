// Text drawn as an outlined, filled path in a rectangle of a picture canvas (posters,
// cyclometric circle).
#pragma once

#include <QString>
#include <Qt>

#include <cstdint>

class PictureBox;

namespace modGDIPlusLogo {

// Horizontal and vertical alignment of a code 0..8 (value mod 3, value div 3).
[[nodiscard]] Qt::Alignment allineamento(int codice);

// Draws testo in the rectangle x, y, larghezza, altezza (millimetres of the canvas):
// background sfondo (ARGB, -1 none, alpha kept), the text in the canvas's font laid out
// with the alignment, wrapped at blanks when wider, not clipped, filled with colore made
// opaque (or a vertical gradient to white over bands of half the height), outlined with
// spessore pixels (of the screen) of coloreBordo. A font that cannot be found gives the message
// "Il font <face> non è disponibile in GDI+" and no text.
void scriviTestoGrafico(PictureBox &picturebox, const QString &testo, float &x, float &y,
                        float &larghezza, float &altezza, std::int32_t colore,
                        std::int32_t sfondo, int allineamento, int spessore, bool gradiente,
                        std::int32_t coloreBordo);

} // namespace modGDIPlusLogo
