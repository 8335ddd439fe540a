// The results grid of the geometric pattern search and its print title.
#pragma once

#include "analisigeometrica.h"

#include <stats/search/grigliarisultato.h>

#include <QString>

class cl_archivio;

namespace GrigliaGeometrica {

// Rows 1..10 the wheels, 11 Bari..Venezia together, 12 Nazionale; ritStorico is added to "Sto".
[[nodiscard]] GrigliaRisultato griglia(const AnalisiGeometrica::Risultato &r, const cl_archivio &lotto,
                                       int ritStorico);
// The wheel index of a grid row (row 11 gives 0, row 12 gives 11).
[[nodiscard]] int indiceRiga(int riga);
// The print title: the caption, "Geometria: ", the six pattern rows and the range.
[[nodiscard]] QString titolo(const QString &caption, const AnalisiGeometrica::Schema &s, const QString &intervallo);

} // namespace GrigliaGeometrica
