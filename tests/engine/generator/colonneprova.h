// Brute-force helpers the generator's tests share: the binomial coefficient by products, every
// subset of a list and the prizes columns give each one, the columns a generator store holds,
// read cell by cell, and a conditioning filter on the even numbers with its count made here.
#pragma once

#include "generator/datigeneratore.h"

#include <filter/cl_filtro.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace colonneprova {

// C(n, k) by the running product; 0 when k < 0 or n < k.
inline long long binomialeProva(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    long long r = 1;
    for (int j = 1; j <= k; ++j)
        r = r * (n - k + j) / j;
    return r;
}

// Plain count of a covering: the distinct t-subsets met inside the columns, each column's
// t-subsets written as two words of bits (numbers up to 127); -1 when a column does not hold k
// distinct numbers 1..v in increasing order.
inline long long tInsiemiCoperti(const std::vector<std::vector<int>> &colonne, int v, int k, int t)
{
    using Maschera = std::pair<std::uint64_t, std::uint64_t>;
    std::set<Maschera> visti;
    for (const std::vector<int> &c : colonne) {
        if (static_cast<int>(c.size()) != k || v > 127)
            return -1;
        for (std::size_t j = 0; j < c.size(); ++j)
            if (c[j] < 1 || c[j] > v || (j > 0 && c[j - 1] >= c[j]))
                return -1;
        for (unsigned scelta = 0; scelta < (1U << k); ++scelta) {
            if (std::popcount(scelta) != t)
                continue;
            Maschera m{0, 0};
            for (int j = 0; j < k; ++j) {
                if (((scelta >> j) & 1U) == 0)
                    continue;
                const int x = c[static_cast<std::size_t>(j)];
                (x < 64 ? m.first : m.second) |= std::uint64_t{1} << (x % 64);
            }
            visti.insert(m);
        }
    }
    return static_cast<long long>(visti.size());
}

// Every r-subset of the numbers, through an index mask walked by hand.
inline std::vector<std::vector<int>> sottoinsiemiProva(const std::vector<int> &numeri, int r)
{
    std::vector<std::vector<int>> out;
    const int n = int(numeri.size());
    if (r > n || r < 0)
        return out;
    std::vector<int> idx(static_cast<std::size_t>(r));
    for (int j = 0; j < r; ++j)
        idx[std::size_t(j)] = j;
    while (true) {
        std::vector<int> g;
        for (int j : idx)
            g.push_back(numeri[std::size_t(j)]);
        out.push_back(g);
        int j = r - 1;
        while (j >= 0 && idx[std::size_t(j)] == n - r + j)
            --j;
        if (j < 0)
            return out;
        ++idx[std::size_t(j)];
        for (int t = j + 1; t < r; ++t)
            idx[std::size_t(t)] = idx[std::size_t(t - 1)] + 1;
    }
}

// For each i-subset of the numbers: the prizes of category g the columns give it (a column
// holding h of its numbers gives C(h, g)).
inline std::map<std::vector<int>, long long> premiPerGruppo(const std::vector<std::vector<int>> &colonne,
                                                            const std::vector<int> &numeri, int g, int i)
{
    std::map<std::vector<int>, long long> out;
    for (const std::vector<int> &t : sottoinsiemiProva(numeri, i)) {
        long long p = 0;
        for (const std::vector<int> &c : colonne) {
            int h = 0;
            for (int x : c)
                h += std::find(t.begin(), t.end(), x) != t.end() ? 1 : 0;
            p += binomialeProva(h, g);
        }
        out[t] = p;
    }
    return out;
}

// The columns of the store, empty slots dropped.
inline std::vector<std::vector<int>> colonneProva(const generatore::cl_DatiGeneratore &d)
{
    std::vector<std::vector<int>> out;
    for (long long c = 1; c <= d.numColonne(); ++c) {
        std::vector<int> col;
        for (int s = 1; s <= d.lunghezzaColonna; ++s)
            if (d.cella(c, s) != 0)
                col.push_back(d.cella(c, s));
        out.push_back(col);
    }
    return out;
}

// The even numbers of a combination.
inline int pari(const std::vector<int> &s)
{
    return int(std::count_if(s.begin(), s.end(), [](int n) { return n > 0 && n % 2 == 0; }));
}

// A condition keeping the combinations with minimo..massimo even numbers.
inline CondizioneFiltro condizionePari(int minimo, int massimo)
{
    CondizioneFiltro c;
    c.NomeCondizione = QStringLiteral("pari");
    c.TipoCondizione = 2;
    c.CondizioneAttiva = true;
    c.PosizioniAttive.fill(true);
    c.TabellaPres.fill(0);
    for (int n = minimo; n <= massimo; ++n)
        c.TabellaPres[std::size_t(n)] = 1;
    c.TabellaCons.fill(1);
    return c;
}

// A filter keeping the combinations with 2 or 3 even numbers.
inline cl_filtro filtroPari()
{
    cl_filtro f;
    f.aggiungiCondizione(1, condizionePari(2, 3));
    return f;
}

} // namespace colonneprova
