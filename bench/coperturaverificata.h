// A check of a covering written for the benchmarks, sharing nothing with the generator: every
// t-subset of the numbers lies whole in some column.
#pragma once

#include "generator/datigeneratore.h"

#include <cstddef>
#include <vector>

namespace BenchCopertura {

inline bool copre(const generatore::cl_DatiGeneratore &d)
{
    const int v = d.numNumeri, t = d.numeriDaIndovinare, k = d.lunghezzaColonna;
    std::vector<std::vector<bool>> col;
    for (long long c = 1; c <= d.numColonne(); ++c) {
        std::vector<bool> in(static_cast<std::size_t>(v) + 1, false);
        for (int s = 1; s <= k; ++s)
            in[static_cast<std::size_t>(d.cella(c, s))] = true;
        col.push_back(in);
    }
    std::vector<int> a(static_cast<std::size_t>(t));
    for (int j = 0; j < t; ++j)
        a[static_cast<std::size_t>(j)] = j + 1;
    while (true) {
        bool coperto = false;
        for (const auto &in : col) {
            bool tutti = true;
            for (int p : a)
                tutti = tutti && in[static_cast<std::size_t>(p)];
            if (tutti) {
                coperto = true;
                break;
            }
        }
        if (!coperto)
            return false;
        int j = t - 1;
        while (j >= 0 && a[static_cast<std::size_t>(j)] == v - t + j + 1)
            --j;
        if (j < 0)
            return true;
        ++a[static_cast<std::size_t>(j)];
        for (int q = j + 1; q < t; ++q)
            a[static_cast<std::size_t>(q)] = a[static_cast<std::size_t>(q - 1)] + 1;
    }
}

} // namespace BenchCopertura
