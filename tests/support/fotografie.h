// Pictures of windows that the window tests save for a look by eye. They go to the folder
// named by CERULVANE_SCREENSHOTS when it is set, otherwise to "cerulvane-screenshots" in the
// temporary folder (TMPDIR), never loose in /tmp.
#pragma once

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace Fotografie {

// Whether the run asks for pictures by naming a folder in CERULVANE_SCREENSHOTS.
inline bool richieste() { return !qEnvironmentVariableIsEmpty("CERULVANE_SCREENSHOTS"); }

// The folder the pictures go to, made when missing.
inline QString cartella()
{
    const QString c = richieste() ? qEnvironmentVariable("CERULVANE_SCREENSHOTS")
                                  : QDir::temp().filePath(QStringLiteral("cerulvane-screenshots"));
    QDir().mkpath(c);
    return c;
}

// Saves a picture under a file name ("tabellone_bari.png"); false when it cannot be written.
inline bool salva(const QImage &immagine, const QString &nome) { return immagine.save(QDir(cartella()).filePath(nome)); }
inline bool salva(const QPixmap &immagine, const QString &nome) { return immagine.save(QDir(cartella()).filePath(nome)); }
// Saves what the widget shows now.
inline bool salva(QWidget *w, const QString &nome) { return salva(w->grab(), nome); }

// Saves a picture, or what the widget shows now, only when CERULVANE_SCREENSHOTS asks for pictures.
inline void aRichiesta(const QImage &immagine, const QString &nome)
{
    if (richieste())
        salva(immagine, nome);
}
inline void aRichiesta(const QPixmap &immagine, const QString &nome)
{
    if (richieste())
        salva(immagine, nome);
}
inline void aRichiesta(QWidget &w, const QString &nome)
{
    if (richieste())
        salva(w.grab(), nome);
}

} // namespace Fotografie
