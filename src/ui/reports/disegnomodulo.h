// Drawing steps shared by the draw posters: a picture's own size in millimetres, the canvas
// font, outlined text in a rectangle (black outline, no background, no gradient), and the
// poster colours as opaque red, green, blue.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

class PictureBox;

namespace DisegnoModulo {

struct Colore
{
    int r = 0, g = 0, b = 0;
};

// A picture's own size in millimetres: its pixels at 96 dots per inch.
[[nodiscard]] double mm(int pixel);
// Sets the canvas font's size and weight (the face stays).
void carattere(PictureBox &c, double punti, bool grassetto);
// The text outlined in black (spessore pixels) and filled with the colour, laid out in the
// rectangle x, y, larghezza, altezza (mm) by the alignment code 0..8.
void testoContornato(PictureBox &c, const QString &testo, double x, double y, double larghezza, double altezza,
                     int allineamento, int spessore, Colore colore);
// A picture drawn with its top-left corner at (x, y), scaled by fattore of its own size.
void immagine(PictureBox &c, const QImage &img, double x, double y, double fattore = 1);
// An unfilled rectangle one pixel wide given by its corner and size.
void riquadro(PictureBox &c, double x, double y, double larghezza, double altezza, Colore colore);

inline constexpr Colore kBlu{0, 0, 255};
inline constexpr Colore kCorallo{255, 127, 80};

} // namespace DisegnoModulo
