// A check of a covering written for the benchmarks, sharing nothing with the generator: every
// t-subset of the numbers lies whole in some column. Also the plain largest-coverage greedy the
// record search's figures are set against.
#pragma once

#include "generator/datigeneratore.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <queue>
#include <utility>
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

// The column count of the plain largest-coverage greedy of C(v, k, t) (v up to 62): column after
// column the k-set holding most t-subsets not yet held, the first in colexicographic order among
// equals. Gains only fall, so a k-set's last gain is a bound: the queue gives the largest bound
// (smallest index among equals), valued again until a bound holds.
inline long long avida(int v, int k, int t)
{
    const std::vector<long long> riga(static_cast<std::size_t>(k) + 1, 0);
    std::vector<std::vector<long long>> c(static_cast<std::size_t>(v) + 1, riga);
    for (int n = 0; n <= v; ++n) {
        c[std::size_t(n)][0] = 1;
        for (int j = 1; j <= k && j <= n; ++j)
            c[std::size_t(n)][std::size_t(j)] = c[std::size_t(n - 1)][std::size_t(j - 1)]
                + (j < n ? c[std::size_t(n - 1)][std::size_t(j)] : 0);
    }
    std::vector<std::uint64_t> insiemi;
    for (std::uint64_t m = (std::uint64_t{1} << k) - 1; m < (std::uint64_t{1} << v);) {
        insiemi.push_back(m);
        const std::uint64_t basso = m & (~m + 1), somma = m + basso;
        m = somma | (((m ^ somma) >> 2) / basso);
    }
    std::vector<char> tenuto(static_cast<std::size_t>(c[std::size_t(v)][std::size_t(t)]), 0);
    long long restano = c[std::size_t(v)][std::size_t(t)];
    const auto guadagno = [&](std::uint64_t m, bool prendi) {
        std::vector<int> p;
        for (; m != 0; m &= m - 1)
            p.push_back(std::countr_zero(m));
        std::vector<int> sel(static_cast<std::size_t>(t));
        for (int j = 0; j < t; ++j)
            sel[std::size_t(j)] = j;
        int nuovi = 0;
        while (true) {
            long long r = 0;
            for (int j = 0; j < t; ++j)
                r += c[std::size_t(p[std::size_t(sel[std::size_t(j)])])][std::size_t(j + 1)];
            nuovi += tenuto[std::size_t(r)] == 0 ? 1 : 0;
            if (prendi)
                tenuto[std::size_t(r)] = 1;
            int j = t - 1;
            while (j >= 0 && sel[std::size_t(j)] == k - t + j)
                --j;
            if (j < 0)
                return nuovi;
            ++sel[std::size_t(j)];
            for (int q = j + 1; q < t; ++q)
                sel[std::size_t(q)] = sel[std::size_t(q - 1)] + 1;
        }
    };
    std::priority_queue<std::pair<int, long long>> coda;
    for (std::size_t j = 0; j < insiemi.size(); ++j)
        coda.emplace(static_cast<int>(c[std::size_t(k)][std::size_t(t)]),
                     -static_cast<long long>(j));
    long long colonne = 0;
    while (restano > 0 && !coda.empty()) {
        const auto [limite, meno] = coda.top();
        coda.pop();
        const std::uint64_t m = insiemi[std::size_t(-meno)];
        const int g = guadagno(m, false);
        if (g == limite) {
            restano -= guadagno(m, true);
            ++colonne;
        } else if (g > 0) {
            coda.emplace(g, meno);
        }
    }
    return colonne;
}

} // namespace BenchCopertura
