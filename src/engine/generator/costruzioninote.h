// Known small covering systems built from algebra: the designs of the extended binary Golay
// code, affine and projective geometries over finite fields, inversive planes, Steiner triple
// and quadruple systems, and what point deletion makes of them for slightly smaller pools.
#pragma once

#include <optional>
#include <vector>

namespace generatore {

// A system of columns of k distinct numbers 1..v (each column sorted, the columns in
// lexicographic order) holding every t-subset of 1..v in at least one column, when one of the
// constructions above gives a small one for the case (the smallest of those that apply);
// nullopt otherwise (also when the best is above 1.25 times Schönheim's lower bound). The first
// call for a case builds it (milliseconds; up to about a second for four-number columns on 76 to
// 87 numbers, from quadruple systems of 20,000 columns); later calls read it back. Safe to call
// from several threads (one builds, the others wait).
[[nodiscard]] std::optional<std::vector<std::vector<int>>> costruzioneNota(int v, int k, int t);

} // namespace generatore
