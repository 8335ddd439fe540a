// Brute-force helpers the generator's tests share: the binomial coefficient by products and
// the columns a generator store holds, read cell by cell.
#pragma once

#include "generator/datigeneratore.h"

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

} // namespace colonneprova
