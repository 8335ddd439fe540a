// Small drawing and text helpers of the windows: rotated text, a 3-D frame around a control,
// a raised separator, centred printing, appending to a text box.
#pragma once

#include <QString>

#include <cstdint>

class QPainter;
class QWidget;

namespace modCvGraph {

// Draws text at any angle (degrees, counter-clockwise) with a font of its own: size in
// points, weight 0 = the system message font's. x, y in pixels (top-left of the text).
void ScriviTestoRuotato(double angolo, QPainter &p, const QString &font, double punti, int x, int y,
                        const QString &testo, std::uint32_t colore, int peso);
// Outputs text at (x, y) in a colour, the painter's pen restored afterwards.
void ScriviTesto(QPainter &p, int x, int y, const QString &testo, std::uint32_t colore);
// A one-pixel 3-D frame just around a control, drawn on its container: style 0 sunken,
// 1 raised, 2 flat (button face), any other black. Nothing for a hidden control.
void CorniceControllo(QPainter &p, const QWidget &controllo, int stile);
// A raised edge rectangle (separators are drawn 4 pixels high).
void LineaRilievo(QPainter &p, int left, int top, int width, int height);

} // namespace modCvGraph

namespace Principale {

// Prints a line centred in a width starting at left (pixels) at the painter's baseline y.
void StampaCentrato(QPainter &p, int left, int y, const QString &testo, int larghezza);
// Appends text at the end of a text box (QLineEdit, QTextEdit, QPlainTextEdit), with CR LF
// after it when aCapo.
void AccodaTesto(QWidget &casella, const QString &testo, bool aCapo);

} // namespace Principale
