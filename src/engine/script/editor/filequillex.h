// The script files: the plain script ".qx" (Windows-1252 text), the enciphered script
// ".qxk" (one quoted line of scrambled text) and the old script ".Cvs", with the scramble,
// the text of a new script and the names the save proposes. Texts here break lines with
// CR LF, as the files do.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace FileQuillex {

enum class Tipo { Piano, Criptato, Vecchio };

// The kind of a path by its last three characters, in any case.
[[nodiscard]] Tipo tipo(const QString &percorso);
// True for a name ending exactly in "Cvs": opening it shows the old-file notice.
[[nodiscard]] bool avvisoVecchio(const QString &percorso);

// A new script: an empty line, "Sub main()", three empty lines, "End Sub", an empty line.
[[nodiscard]] QString testoNuovo();

// The notice shown in place of an enciphered script.
[[nodiscard]] QString avvisoCriptato();

// The bytes of a plain save: the text and CR LF.
[[nodiscard]] QByteArray bytesPiano(const QString &testo);
[[nodiscard]] QString leggiPiano(const QByteArray &bytes);

// The scramble: each byte shifted by a fixed offset and a term of its position; nullopt
// when a shifted code would leave 0..255.
[[nodiscard]] std::optional<QString> cripta(const QString &testo);
[[nodiscard]] std::optional<QString> decripta(const QString &testo);

// The bytes of an enciphered save; nullopt when the text cannot be scrambled.
[[nodiscard]] std::optional<QByteArray> bytesCriptato(const QString &testo);
// The clear text of an enciphered file: what lies between the first quote and the last
// quote before the final line break; nullopt when the file holds no such pair.
[[nodiscard]] std::optional<QString> leggiCriptato(const QByteArray &bytes);

// The name a save uses for the script's file: an old ".cvs" name becomes ".qx".
[[nodiscard]] QString nomeDaSalvare(const QString &nomeFile);
// The name the save dialog proposes: the file name without its extension, in its folder;
// "script" for a new script.
[[nodiscard]] QString nomeProposto(const QString &nomeFile);

// Line breaks between the editor's text (LF) and the files' (CR LF).
[[nodiscard]] QString versoFile(const QString &testoEditor);
[[nodiscard]] QString versoEditor(const QString &testoFile);

} // namespace FileQuillex
