// Numbers as the tables of the plays show them: a fixed count of decimals with the Italian
// decimal comma, the thousands grouped by "." (the number format of the money amounts).
#pragma once

#include <QString>

namespace Giocate {

// v with d decimals (0..8), rounded as the number formats do (the value's 15-digit text,
// halves away from zero); a value that rounds to zero has no minus sign. With raggruppa the
// whole part is grouped by thousands.
[[nodiscard]] QString FormatoNumero(double v, int d, bool raggruppa = true);

} // namespace Giocate
