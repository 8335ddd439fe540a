// Known small covering systems: the Steiner systems of disegninoti.h and what deleting a few
// points from them, or joining a point to two smaller systems (C(v-1, k, t) and the point with
// C(v-1, k-1, t-1)), makes of them for nearby pools.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace generatore {

// A system of columns of k distinct numbers 1..v (each column sorted, the columns in
// lexicographic order) holding every t-subset of 1..v in at least one column, when one of the
// constructions above gives a small one for the case (the smallest of those that apply);
// nullopt otherwise (also when the best is above 1.3 times Schönheim's lower bound). The first
// call for a case builds it (milliseconds; up to about a second for four-number columns on 76 to
// 87 numbers, from quadruple systems of 20,000 columns); later calls read it back. Safe to call
// from several threads (one builds, the others wait).
[[nodiscard]] std::optional<std::vector<std::vector<int>>> costruzioneNota(int v, int k, int t);

// Schönheim's lower bound on the columns of any such system:
// ceil(v / k * ceil((v - 1) / (k - 1) * ... ceil((v - t + 1) / (k - t + 1)))).
[[nodiscard]] std::int64_t LimiteSchoenheim(int v, int k, int t);

} // namespace generatore
