// Prize rules of the Lotto and of the 10eLotto, as multipliers of the stake.
#pragma once

namespace Principale {

// Lotto prize per unit of stake of one winning combination when the stake is spread over
// all the combinations of n numbers. Kind 1..5 ambata..cinquina, 0 estratto determinato,
// -1 ambetto; 0 for other kinds, n <= 0 or kind > n.
[[nodiscard]] double PremioLotto(int sorte, int n);

// 10eLotto multiplier for n numbers played and h hit; variant 0 plain, 1 gold number,
// 2 double gold; 0 outside the tables.
[[nodiscard]] double PremioDieciLotto(int n, int h, int variante);

} // namespace Principale
