// Systems found by the record search and kept as they are, where no algebraic construction is
// at hand and the nearby pools are built from them: a Steiner system S(4, 6, 27) (each quaterna
// of 27 numbers in exactly one of 1170 sestine; the sestine through one number, without it,
// are an S(3, 5, 26)), and 319 cinquine holding every terzina of 27 numbers (Schönheim's lower
// bound, so no smaller system exists).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace generatore {

struct DisegnoTrovato
{
    int v, k, t;
    // One mask per column, bit x for point x (points 0..v-1).
    std::span<const std::uint32_t> maschere;

    // The columns, each sorted.
    [[nodiscard]] std::vector<std::vector<int>> costruisci() const;
};

[[nodiscard]] const std::vector<DisegnoTrovato> &DisegniTrovati();

} // namespace generatore
