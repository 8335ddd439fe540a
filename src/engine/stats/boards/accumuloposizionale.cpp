#include "accumuloposizionale.h"

#include "cl_tabellone.h"

#include <algorithm>

namespace AccumuloPosizionale {

Risultato Calcola(const cl_tabellone &t, int nessuno)
{
    Risultato x{};
    for (Numero &n : x)
        n.ritardoMin = nessuno;
    for (int w = 1; w <= cl_tabellone::kRuote; ++w)
        for (int r = 0; r <= t.getMaxRit(w); ++r)
            for (int p = 1; p <= cl_tabellone::kPosizioni; ++p) {
                const int v = t.getEstratto(r, w, p);
                if (v < 1 || v > cl_tabellone::kNumeri)
                    continue;
                Numero &n = x[std::size_t(v)];
                ++n.presenze[std::size_t(p)];
                ++n.celle;
                n.sommaRitardi += r;
                n.ritardoMax = std::max(n.ritardoMax, r);
                n.ritardoMin = std::min(n.ritardoMin, r);
            }
    for (Numero &n : x)
        for (int p = 1; p <= cl_tabellone::kPosizioni; ++p)
            if (n.presenze[std::size_t(p)] > n.presenzeMax) {
                n.presenzeMax = n.presenze[std::size_t(p)];
                n.posizioneMax = p;
            }
    return x;
}

} // namespace AccumuloPosizionale
