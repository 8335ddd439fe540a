// Exports of a result grid as an HTML page, and of a picture to the clipboard and a file.
#pragma once

#include <QString>

class FlexGrid;
class QImage;
class QWidget;

namespace Principale {

// Writes the grid as an HTML page. An empty title takes the grid's Tag; an empty path asks
// for the file ("Esporta tabella"), proposing the title's first line with "/" as "_".
// The strip shows while it writes. A write error is shown in a message. True when written.
bool EsportaHtml(FlexGrid &griglia, const QString &titolo = QString(),
                 const QString &percorso = QString(), QWidget *owner = nullptr);

// Puts the picture on the clipboard, then asks for a file (BMP, JPEG or GIF by its ending;
// dialog titled with the text "stampa" of "operazioni") and writes it while the strip shows.
// True when a file was written.
bool SalvaImmagine(const QImage &immagine, const QString &nome, QWidget *owner = nullptr);
// The same save without the clipboard, under a title of the caller's.
bool SalvaImmagineConTitolo(const QImage &immagine, const QString &nome, const QString &titolo,
                            QWidget *owner = nullptr);

} // namespace Principale
