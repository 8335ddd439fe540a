// The files a script reaches: the output file of ScriviFile, kept inside the documents
// folder, and the script files that Includi adds.
#pragma once

#include <QString>

#include <optional>

namespace FileScript {

// The file a script names for ScriviFile: a plain name, or a path that stays inside the
// documents folder; nullopt for a path that would leave it.
[[nodiscard]] std::optional<QString> percorsoUscita(const QString &cartellaDocumenti, const QString &nome);

// Appends one line (CR LF ended, Windows-1252) to a file, or writes it anew, as every data
// file is written: on failure (a full disk, say) the file is left as it was and the error
// text names the cause. Anything but a regular file is refused.
[[nodiscard]] std::optional<QString> scriviRiga(const QString &percorso, const QString &testo, bool daCapo);

// The path of an included script: relative names are taken from the running script's folder.
[[nodiscard]] QString percorsoIncluso(const QString &cartellaScript, const QString &nome);

} // namespace FileScript
