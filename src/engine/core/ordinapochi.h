// Sorting the few numbers of one combination in place.
#pragma once

#include <utility>

namespace Principale {

// Sorts v[0..n) ascending by insertion: quick for a handful of numbers, and with no code for
// long ranges that would make the compiler warn of bounds past a small array.
template <typename T> constexpr void OrdinaPochi(T *v, int n)
{
    for (int a = 1; a < n; ++a)
        for (int b = a; b > 0 && v[b] < v[b - 1]; --b)
            std::swap(v[b - 1], v[b]);
}

} // namespace Principale
