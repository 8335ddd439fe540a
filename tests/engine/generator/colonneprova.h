// Brute-force helpers the generator's tests share: the binomial coefficient by products, the
// columns a generator store holds, read cell by cell, and a conditioning filter on the even
// numbers with its count made here.
#pragma once

#include "generator/datigeneratore.h"

#include <filter/cl_filtro.h>

#include <algorithm>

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

// The even numbers of a combination.
inline int pari(const std::vector<int> &s)
{
    return int(std::count_if(s.begin(), s.end(), [](int n) { return n > 0 && n % 2 == 0; }));
}

// A filter keeping the combinations with 2 or 3 even numbers.
inline cl_filtro filtroPari()
{
    cl_filtro f;
    CondizioneFiltro c;
    c.NomeCondizione = QStringLiteral("pari");
    c.TipoCondizione = 2;
    c.CondizioneAttiva = true;
    c.PosizioniAttive.fill(true);
    c.TabellaPres.fill(0);
    c.TabellaPres[2] = c.TabellaPres[3] = 1;
    c.TabellaCons.fill(1);
    f.aggiungiCondizione(1, c);
    return f;
}

} // namespace colonneprova
