// Geometric pattern files (".geo"): 30 lines, one per pattern cell (row 1..6, position
// 1..5 within a row), each the cell's letter between double quotes, CR LF ended, nothing
// else. A file is read whole or refused: fewer than 30 items or a letter other than A, P,
// Q leave the pattern unchanged and say why.
#pragma once

#include "analisigeometrica.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace FileGeometria {

// The letter of a code: "A", "P", "Q".
[[nodiscard]] QString lettera(int codice);
// The code of a letter (case-sensitive); -1 for another text.
[[nodiscard]] int codice(const QString &lettera);

[[nodiscard]] QByteArray scrivi(const AnalisiGeometrica::Schema &schema);
// Items separated by commas or line ends, surrounding quotes removed; the first 30 count.
[[nodiscard]] std::optional<AnalisiGeometrica::Schema> leggi(const QByteArray &dati, QString *errore);

} // namespace FileGeometria
