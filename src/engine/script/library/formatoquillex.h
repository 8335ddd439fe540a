// The format codes FormattaStringa accepts: digit placeholders ("0", "#"), the decimal
// sign "." and the grouping sign "," (written with the regional signs), text placeholders
// ("@", "&") and the parts of a date and time (d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy,
// h, hh, n, nn, s, ss).
#pragma once

#include <script/interpreter/value.h>

#include <QString>

#include <optional>

namespace FormatoQuillex {

// The value formatted; nullopt when the value does not fit the codes.
[[nodiscard]] std::optional<QString> formatta(const Quillex::Value &valore, const QString &formato);

} // namespace FormatoQuillex
