// Steiner systems S(t, k, v) (every t-subset of the points in exactly one block of k) built
// from algebra: the designs of the binary and ternary Golay codes, lines of affine and
// projective spaces over finite fields, inversive planes, Hermitian unitals, triple and
// quadruple systems, and designs developed from difference families and base blocks; and the
// systems the record search found (disegnitrovati.h) with what they derive.
#pragma once

#include <functional>
#include <vector>

namespace generatore {

// A design of the catalogue on the points 0..v-1; its blocks (sorted) are built when asked for.
struct DisegnoNoto
{
    int v, k, t;
    std::function<std::vector<std::vector<int>>()> costruisci;
};

// Every design of the catalogue up to 90 points (the descriptions are made at the first call,
// no blocks).
[[nodiscard]] const std::vector<DisegnoNoto> &DisegniNoti();

} // namespace generatore
