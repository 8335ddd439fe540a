// Drawing steps shared by the posters: a picture's own size in millimetres, the canvas font,
// plain text placed or centred across the canvas, outlined text in a rectangle or as a centred
// line (black outline, optionally a gradient fill and a background), and the colours several
// posters use as opaque red, green, blue.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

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
// The text in the canvas font and colour, its top-left corner at (x, y).
void scrivi(PictureBox &c, double x, double y, const QString &testo);
// The text centred across the canvas width W, its top at y.
void centrato(PictureBox &c, double y, const QString &testo, double W);
// As centrato in the canvas font's face and colour at the size punti, or smaller when the
// text would be wider than the canvas less a margin at each side: a footer line is never cut
// at the canvas's edges.
void centratoEntro(PictureBox &c, double y, const QString &testo, double W, double punti);
// The text outlined in black (spessore pixels) and filled with the colour (with gradiente, a
// gradient to white over bands of half the height), laid out in the rectangle x, y,
// larghezza, altezza (mm) by the alignment code 0..8, the rectangle filled with sfondo first.
void testoContornato(PictureBox &c, const QString &testo, double x, double y, double larghezza, double altezza,
                     int allineamento, int spessore, Colore colore, bool gradiente = false,
                     std::optional<Colore> sfondo = std::nullopt);
// A line of outlined text centred across the canvas width W in a band 10 mm tall from y.
void linea(PictureBox &c, const QString &testo, double y, double W, Colore colore, int spessore = 2);
// A picture drawn with its top-left corner at (x, y), scaled by fattore of its own size.
void immagine(PictureBox &c, const QImage &img, double x, double y, double fattore = 1);
// An unfilled rectangle one pixel wide given by its corner and size.
void riquadro(PictureBox &c, double x, double y, double larghezza, double altezza, Colore colore);

inline constexpr Colore kNero{0, 0, 0};
inline constexpr Colore kBlu{0, 0, 255};
inline constexpr Colore kRosso{255, 0, 0};
inline constexpr Colore kArancio{255, 165, 0};
inline constexpr Colore kVerde{0, 128, 0};
inline constexpr Colore kCorallo{255, 127, 80};

} // namespace DisegnoModulo
