// The main window's background picture without widgets: the stored path with its "[app]"
// prefix for the program's folder, and how a picture covers the monitor (tiles or resized).
#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace SfondoLogica {

inline constexpr const char *kPrefissoProgramma = "[app]";

// The file a stored value names: a value beginning exactly with "[app]" has those five
// characters replaced by the program's folder (backslashes after it become "/").
[[nodiscard]] QString percorsoDaImpostazione(const QString &valore, const QString &cartellaProgramma);
// The value to store for a chosen file: "[app]" and the rest of the path when the path lies
// inside the program's folder, else the path itself.
[[nodiscard]] QString impostazioneDaPercorso(const QString &percorso, const QString &cartellaProgramma);

// How a picture of size immagine covers a canvas of size tela: tiled at its natural size
// when narrower than a third of the screen width, else stretched to the screen's size.
struct Disposizione
{
    bool affiancata = false;
    // Tiled: the top-left corners, column by column (0..round(W/w), 0..round(H/h), both
    // included, halves to even).
    QList<QPoint> posizioni;
    // Stretched: the size to draw at the canvas's top-left corner.
    QSize dimensione;
};
[[nodiscard]] Disposizione disponi(const QSize &immagine, const QSize &tela, const QSize &schermo);

} // namespace SfondoLogica
