// Painting of the spaziometria picture: the bands, the decade lines, the header, and per
// draw its date, its marks and its list, straight from the archive object, on any painter
// (the window's persistent image, a bare picture).
#pragma once

#include <QColor>
#include <QSize>

class QPainter;
class cl_archivio;

namespace DisegnoSpazio {

struct Parametri
{
    const cl_archivio *archivio = nullptr;
    int gioco = 0;
    int ruota = 1;      // Lotto wheel 1..11
    bool extra = false; // the extras box
    int estrazione = 1; // the draw of the bottom band
};

// Twips to pixels on this screen.
[[nodiscard]] double pixelX(double twips);
[[nodiscard]] double pixelY(double twips);

// The bands a surface of that pixel height holds.
[[nodiscard]] int righe(int altezzaPixel);

// Paints the picture on a surface of that size already filled with the window's background.
void disegna(QPainter &p, QSize dimensione, const Parametri &d);

// The colours of the marks and lists.
[[nodiscard]] QColor colore(int c);

} // namespace DisegnoSpazio
