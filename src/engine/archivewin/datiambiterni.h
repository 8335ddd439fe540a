// The text export of the pair and triple data of a game: a title line, the period line, then
// one line per pair (delay, frequency, record delay) or per triple (delay, frequency) in
// lexicographic order, from the archive's pair and triple tables over its search range.
#pragma once

#include <platform/progress.h>

#include <QByteArray>
#include <QString>

class cl_archivio;

namespace DatiAmbiTerni {

// A value right-aligned in a field of 4 characters (a longer value written whole).
[[nodiscard]] QString campo(long long valore);

// The lines, each ended by CR LF, in the program's text encoding. ruota 0..11 (0 all wheels)
// for the Lotto, ignored by the other games. The tables must be computed (modoambi /
// modoterni). The progress advances and is never stopped.
[[nodiscard]] QByteArray testoAmbi(const cl_archivio &a, int ruota, Progress &progresso = NullProgress::instance());
[[nodiscard]] QByteArray testoTerni(const cl_archivio &a, int ruota, Progress &progresso = NullProgress::instance());

} // namespace DatiAmbiTerni
