// The main window's own pictures, drawn by the program: its icon, arrows of the draws bar, toolbar
// buttons by key, wheel buttons, the moon.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace IconeShell {

// A coloured rounded square of lato pixels with a short glyph: one look for every button
// picture the program draws (toolbar, wheels, palettes).
[[nodiscard]] QPixmap distintivo(const QColor &colore, const QString &glifo, int lato);
// The program's own picture: a blue drawn ball with a C on its white face, lato pixels.
[[nodiscard]] QPixmap programma(int lato);
// The program's window icon, in the usual sizes.
[[nodiscard]] QIcon iconaProgramma();
// Arrow of the draws bar: right or left, pressed ("rightd", "leftd") or at rest.
[[nodiscard]] QPixmap freccia(bool destra, bool premuta);
// The picture of a main-toolbar button by its key.
[[nodiscard]] QIcon pulsante(const QString &chiave);
// A wheel-toolbar button: the short text on a round badge, coloured when on.
[[nodiscard]] QIcon ruota(const QString &sigla, bool attiva, const QColor &colore);

} // namespace IconeShell
