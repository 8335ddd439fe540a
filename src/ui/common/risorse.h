// The program's own pictures, looked up by the numeric resource ids the windows use.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Ids: 151/152 sort arrows; 2400..2422 button icons (2405 Annulla, 2406 Ok, 2412 Elabora,
// 2413 Tabella, ...); 2500 + game the small game pictures, 3500 + game the large ones.
namespace Risorse {

// Path of a picture in the resource file (":/common/icone/<id>.png"); empty when absent.
[[nodiscard]] QString percorso(int id);
// The picture as an icon; a null icon for an unknown id.
[[nodiscard]] QIcon icona(int id);
// The picture at its own size; a null pixmap for an unknown id.
[[nodiscard]] QPixmap immagine(int id);

// Game picture: small (2500 + game) or large (3500 + game).
[[nodiscard]] QIcon iconaGioco(int gioco, bool grande);

} // namespace Risorse
