// The coverage report of a system ("Conteggio combinazioni"): how often every single number,
// pair, triple, quadruple or quintuple of the system's numbers occurs in its series, with the
// combinations covered and not covered. Combinations are formed over the normalised indices
// (order of first appearance) and written with the real numbers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class cl_sistema;
class Progress;

namespace Copertura {

// Rank 1..C(n, k) of an ascending combination of indices (combinatorial number system).
[[nodiscard]] std::int64_t rango(const int *indici, int k);
// One 32-bit counter per combination of the normalised indices, index rank - 1; *totale gets
// the count of all combinations met.
[[nodiscard]] std::vector<std::uint32_t> conta(const cl_sistema &s, int k, std::uint64_t *totale);
// Lines of the report after the combinations' listing would make (for the question).
[[nodiscard]] double righeRapporto(const cl_sistema &s, int k);
// The report's text (ANSI, CR LF); empty with *interrotto set when Esc stopped it.
[[nodiscard]] QByteArray rapporto(const cl_sistema &s, int k, Progress &p, bool *interrotto = nullptr);
// The share written with two decimals and the Italian decimal comma.
[[nodiscard]] QString quota(double valore);
// The kinds offered for a system: "Numeri Singoli" .. up to min(5, num1max).
[[nodiscard]] QStringList tipi(const cl_sistema &s);

} // namespace Copertura
