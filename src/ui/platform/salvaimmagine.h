// Saving a picture the user asked for: the format follows the last three characters of the
// chosen name ("bmp", "jpg", "gif", compared without regard to case); other endings write
// nothing. The save dialog can be replaced (tests).
#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace SalvaImmagine {

enum class Formato { Nessuno, Bmp, Jpg, Gif };

[[nodiscard]] Formato formato(const QString &percorso);

// Writes the picture by the path's ending (through GDIPlusAPI, with its message on
// failure). False when nothing was written.
bool salvaPerEstensione(const QImage &immagine, const QString &percorso);

// The save dialog: owner, initial name, title, VB-style filter ("desc|*.x|desc|*.y"),
// default extension; returns the chosen path or an empty text.
using Dialogo = std::function<QString(QWidget *owner, const QString &nome, const QString &titolo,
                                      const QString &filtro, const QString &estensione)>;
Dialogo impostaDialogo(Dialogo dialogo);

// Asks the file (filter "immagine" of "filtrifiles", default extension "jpg") and saves;
// the main window's strip shows while it writes. True when a file was written.
bool salvaConDialogo(QWidget *owner, const QImage &immagine, const QString &nome,
                     const QString &titolo);

// A VB filter text as a Qt name filter list ("desc (*.x);;desc (*.y)").
[[nodiscard]] QString filtroQt(const QString &filtroVb);

} // namespace SalvaImmagine
