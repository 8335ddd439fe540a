// The stakes of a progression file (".pgs"): 16 items of parameters, the 14th the count D
// of the stakes, then D quoted stake texts in the regional notation ("1234,50").
#pragma once

#include <platform/vbnumerics.h>

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace ProgressioneFile {

// The stakes of colpi 1..D; nullopt for a damaged file (items missing, a count that is no
// whole number in 1..massimo, an unclosed quote).
[[nodiscard]] std::optional<std::vector<Vb::Currency>> leggiPoste(QByteArrayView contenuto, int massimo);

// The leading number of a stake text, with ',' or '.' as the decimal point; 0 without one.
[[nodiscard]] Vb::Currency posta(const QString &testo);

} // namespace ProgressioneFile
