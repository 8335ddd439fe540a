// What the system manager hands to others: a matrix file, a user table, the listing text and
// the frequency chart's values; each a function of the system, which it never changes.
#pragma once

#include "filesistema.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class cl_sistema;
class cl_tabelle;

namespace EsportaSistema {

// The refusal of the matrix export, or empty when the system is a matrix.
[[nodiscard]] QString verificaMatrice(const cl_sistema &s);
// "g,i" read as the export accepts it (1 <= g <= i <= 10, g <= k); null when refused.
[[nodiscard]] std::optional<std::pair<int, int>> leggiGaranzia(const QString &risposta, int k);
[[nodiscard]] MatriceRidotta matrice(const cl_sistema &s, int g, int i, const QString &autore);
// The largest number used (0 for none).
[[nodiscard]] int numeroPiuAlto(const cl_sistema &s);
// At most this many series go into a user table.
constexpr std::int32_t kMassimoTabella = 32000;
// Appends the series (at most kMassimoTabella) as a new table of the set, asking its name,
// and rewrites the set's file. *esclusi gets the series left out.
enum class EsitoTabella { Annullata, Errore, NonScritta, Creata };
[[nodiscard]] EsitoTabella inTabella(const cl_sistema &s, cl_tabelle &t, std::int32_t *esclusi);
// "sviluppo sistema.txt": title, description, an empty line, the series (ANSI, CR LF).
[[nodiscard]] QByteArray testoSviluppo(const cl_sistema &s);
// The numbers used, ascending, with the count of series holding each.
[[nodiscard]] QList<std::pair<int, std::int32_t>> frequenze(const cl_sistema &s);

} // namespace EsportaSistema
