// The program's own pictures, looked up by the numeric resource ids the windows use.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Icons: 151/152 sort arrows; 2400..2422 button icons (2405 Annulla, 2406 Ok, 2412 Elabora,
// 2413 Tabella, ...); 2500 + game the small game pictures (16 x 16), 3500 + game the large
// ones (32 x 32). "GIF" resources (logos and artwork, at their layout sizes): 101
// SuperEnalotto, 110 Jolly, 111 SuperStar, 112 10eLotto, 113 SiVinceTutto, 123 the
// SuperEnalotto banner, 124 VinciCasa, 125 EuroJackpot, 126 WinForLife, 127 MillionDay.
// Bitmaps: 101 the menu background tile, 103 the Lotto logo.
namespace Risorse {

// Path of a picture in the resource file (":/common/icone/<id>.png"); empty when absent.
[[nodiscard]] QString percorso(int id);
// The picture as an icon; a null icon for an unknown id.
[[nodiscard]] QIcon icona(int id);
// The picture at its own size; a null pixmap for an unknown id.
[[nodiscard]] QPixmap immagine(int id);

// Game picture: small (2500 + game) or large (3500 + game).
[[nodiscard]] QIcon iconaGioco(int gioco, bool grande);

// The bytes of a resource of the custom type "GIF" (a picture file; empty when absent), for
// the picture loader that reads files' contents.
[[nodiscard]] QByteArray datiGif(int id);
// The same as a picture; a null image when absent.
[[nodiscard]] QImage immagineGif(int id);
// A bitmap resource; a null image when absent.
[[nodiscard]] QImage bitmap(int id);

} // namespace Risorse
