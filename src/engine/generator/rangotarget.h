// Numbering of the sets of positions a system guarantees on, and the binomials it needs.
#pragma once

#include <array>
#include <cstdint>

namespace generatore {

// Largest number of positions and largest set size the generator works with.
inline constexpr int MaxPosizioni = 90;
inline constexpr int MaxTarget = 10;

// C(n, k) for n 0..90 and k 0..10, for the loops that read many of them.
using TabellaBinomiali = std::array<std::array<std::int64_t, MaxTarget + 1>, MaxPosizioni + 1>;
[[nodiscard]] const TabellaBinomiali &Binomiali();

// C(n, k) for 0 <= n <= 90 and 0 <= k <= 10, exact; 0 when n < k or outside the table.
[[nodiscard]] std::int64_t Binomiale(int n, int k);

// Rank of the n-subset a[0] < a[1] < ... < a[n-1] of the positions 1..v, in colexicographic
// order: a1 + C(a2 - 1, 2) + ... + C(an - 1, n), from 1 to C(v, n) without gaps. One function
// for every size 1..10; 0 for a size outside 1..10.
[[nodiscard]] std::int64_t RangoTarget(const int *a, int n);
// The inverse: the positions a[0] < ... < a[n-1] of the n-subset of rank r.
void PosizioniDaRango(std::int64_t r, int n, int *a);

} // namespace generatore
