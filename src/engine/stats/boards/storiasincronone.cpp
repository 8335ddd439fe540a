#include "storiasincronone.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace StoriaSincronone {

namespace {

bool qualificaSincronone(const cl_archivio &a, std::int32_t e, int ruota)
{
    return a.getEstrProc(e) && a.getEstratto(e, ruota, 1) > 0;
}

// The wheel's qualifying draws from the row's draw up to estrazioneTab, oldest first.
std::vector<std::int32_t> estrazioniStoria(const cl_archivio &a, int ruota, std::int32_t b, int ritardo)
{
    std::vector<std::int32_t> q;
    if (ritardo < 0)
        return q;
    for (std::int32_t e = std::min<std::int32_t>(b, a.NumeroEstrazioni); e >= 1 && int(q.size()) <= ritardo; --e)
        if (qualificaSincronone(a, e, ruota))
            q.push_back(e);
    if (int(q.size()) <= ritardo)
        return {};
    std::reverse(q.begin(), q.end());
    return q;
}

} // namespace

Storia Calcola(const cl_archivio &lotto, int ruota, std::int32_t estrazioneTab, int ritardo, bool estrattoDet)
{
    Storia s;
    const std::vector<std::int32_t> q = estrazioniStoria(lotto, ruota, estrazioneTab, ritardo);
    if (q.empty())
        return s;
    std::array<bool, 6> aperto{};
    for (int p = 1; p <= 5; ++p) {
        s.quintina[std::size_t(p)] = lotto.getEstratto(q.front(), ruota, p);
        aperto[std::size_t(p)] = s.quintina[std::size_t(p)] > 0; // a missing number never waits
    }
    int precedente = 0;
    for (std::size_t j = 0; j < q.size(); ++j) {
        Passo x;
        x.estrazione = q[j];
        for (int p = 1; p <= 5; ++p)
            x.estratti[std::size_t(p)] = lotto.getEstratto(q[j], ruota, p);
        if (j > 0)
            for (int p = 1; p <= 5; ++p) {
                if (!aperto[std::size_t(p)])
                    continue;
                for (int k = estrattoDet ? p : 1; k <= (estrattoDet ? p : 5); ++k)
                    if (x.estratti[std::size_t(k)] == s.quintina[std::size_t(p)]) {
                        x.ritorni[std::size_t(k)] = true;
                        aperto[std::size_t(p)] = false;
                    }
            }
        for (int p = 1; p <= 5; ++p)
            if (aperto[std::size_t(p)]) {
                x.aperti[std::size_t(p)] = s.quintina[std::size_t(p)];
                ++x.livello;
            }
        s.rsl = j > 0 && x.livello == precedente ? s.rsl + 1 : 0;
        ++s.presenze[std::size_t(x.livello)];
        precedente = x.livello;
        s.passi.push_back(x);
    }
    return s;
}

} // namespace StoriaSincronone
