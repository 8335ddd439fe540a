// The stakes of a progression file (".pgs"): 16 items of parameters, the 14th the count D
// of the stakes, then D quoted stake texts in the regional notation ("1234,50").
#pragma once

#include <platform/vbnumerics.h>

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace ProgressioneFile {

// The largest progression file: 15 numbers of at most 26 bytes, the description (a text box
// of at most 32,767 characters, quoted) and 1,000 stake texts of at most 15 bytes ("10000000,00"
// quoted), with room to spare.
inline constexpr qint64 kMassimoByte = 128 * 1024;

// The stakes of colpi 1..D; nullopt for a damaged file (items missing, a count that is no
// whole number in 1..massimo, an unclosed quote, an item after the last stake).
[[nodiscard]] std::optional<std::vector<Vb::Currency>> leggiPoste(QByteArrayView contenuto, int massimo);

// The leading number of a stake text, with ',' or '.' as the decimal point; 0 without one.
[[nodiscard]] Vb::Currency posta(const QString &testo);

} // namespace ProgressioneFile
