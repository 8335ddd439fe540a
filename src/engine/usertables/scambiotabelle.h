// The main window's exchange of user tables: which number set a choice or a file name
// names, and the export and import over the five stores.
#pragma once

#include <QString>
#include <QStringList>

class cl_tabelle;

namespace ScambioTabelle {
// The choices of the export dialog, in order ("Tabelle con 20 numeri", ...); the last is
// the default.
[[nodiscard]] QStringList vociSet();
// The set size (20, 40, 50, 55, 90) of a choice 0..4; 0 for any other value.
[[nodiscard]] int numeriDaVoce(int voce);
// The set size named by the last three characters of a path compared in lower case ("t20",
// "t40", "t50", "t55", "t90"); 0 for a path of three characters or fewer or any other ending.
[[nodiscard]] int numeriDaFile(const QString &percorso);
// The file filter of the import dialog.
[[nodiscard]] QString filtroImporta();
// The store of a set size, its tables file read first when it holds no table; nullptr when
// the store does not exist.
[[nodiscard]] cl_tabelle *storePronto(int numeri);
// Export of the set of a choice 0..4 (the store's own choice and save dialogs).
void esporta(int voce);
// Import of an exchange file into the set its name ends with; any other name does nothing.
void importa(const QString &percorso);
} // namespace ScambioTabelle
