// Where the data folder lies and how a new one is laid from the template installed with
// the program.
#pragma once

#include <QString>

namespace CartellaDatiSetup {

// Name of the data folder under the user's data directory.
inline constexpr char kNomeCartella[] = "Cerulvane2.0";

// $CERULVANE_DATA when set, else "Cerulvane2.0" under the user's data directory; ends with "/".
[[nodiscard]] QString percorsoPredefinito();

// The template folder installed beside the program ("template" next to the executable).
[[nodiscard]] QString cartellaModello();

// Lays the data folder from the template when it does not exist yet or is empty. False with
// *errore when the template is missing or a copy fails. A folder holding anything is left as it is.
bool preparaCartella(const QString &cartella, const QString &modello, QString *errore = nullptr);

// Copies a folder tree; files already present at the destination are kept.
bool copiaCartella(const QString &da, const QString &a);

} // namespace CartellaDatiSetup
