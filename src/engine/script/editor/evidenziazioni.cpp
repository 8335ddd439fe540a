#include "evidenziazioni.h"

#include <algorithm>

namespace Evidenziazioni {

std::vector<Tratto> evidenzia(const std::vector<Tratto> &tratti, int inizio, int fine, std::uint32_t colore)
{
    if (fine <= inizio)
        return tratti;
    std::vector<Tratto> r;
    for (const Tratto &t : tratti) {
        if (t.fine <= inizio || t.inizio >= fine) {
            r.push_back(t);
            continue;
        }
        // The parts outside the new range stay: the one before it and the one after it.
        if (t.inizio < inizio)
            r.push_back({t.inizio, inizio, t.colore});
        if (t.fine > fine)
            r.push_back({fine, t.fine, t.colore});
    }
    r.push_back({inizio, fine, colore});
    std::sort(r.begin(), r.end(), [](const Tratto &a, const Tratto &b) { return a.inizio < b.inizio; });
    return r;
}

std::vector<Tratto> rimuovi(const std::vector<Tratto> &tratti, std::uint32_t colore, bool tutte)
{
    std::vector<Tratto> r;
    if (tutte)
        return r;
    std::copy_if(tratti.begin(), tratti.end(), std::back_inserter(r),
                 [colore](const Tratto &t) { return t.colore != colore; });
    return r;
}

} // namespace Evidenziazioni
