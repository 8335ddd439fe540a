// Picture files: JPEG (quality 100) and GIF (8-bit palette through giflib), and the ARGB
// colour helper of the poster drawings. Files are written whole through a temporary file.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace GDIPlusAPI {

// Write a picture; on failure a critical message "Errore GDIPLUS nel salvataggio del file.
// Codice errore: " with the error code (followed by the file and the cause when the file could
// not be written), and no file (an earlier one stays whole). True when the file was written.
bool salvaJpeg(const QImage &immagine, const QString &percorso);
bool salvaGif(const QImage &immagine, const QString &percorso);
bool salvaBmp(const QImage &immagine, const QString &percorso);

// alfa * 2^24 + rosso * 2^16 + verde * 2^8 + blu, as a 32-bit signed value.
[[nodiscard]] std::int32_t coloreARGB(int alfa, int rosso, int verde, int blu);

// The encoders without the message: 0 on success, else the error code; *errore (when given)
// says why the file could not be written: its name and the cause.
[[nodiscard]] int scriviJpeg(const QImage &immagine, const QString &percorso, QString *errore = nullptr);
[[nodiscard]] int scriviGif(const QImage &immagine, const QString &percorso, QString *errore = nullptr);
[[nodiscard]] int scriviBmp(const QImage &immagine, const QString &percorso, QString *errore = nullptr);
// The GIF bytes of a picture (empty when it cannot be encoded).
[[nodiscard]] QByteArray codificaGif(const QImage &immagine);

} // namespace GDIPlusAPI
