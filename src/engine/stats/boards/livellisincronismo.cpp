#include "livellisincronismo.h"

#include "cl_tabellone.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace LivelliSincronismo {

namespace {

void correnti(const cl_tabellone &t, Livelli &l)
{
    for (int w = 1; w <= 11; ++w) {
        for (int d = 0; d <= t.getMaxRit(w); ++d) {
            const int k = t.getFreRit(w, d);
            if (k < 1 || k > 5)
                continue;
            ++l.ns[std::size_t(w)][std::size_t(k)];
            l.maxRc[std::size_t(w)][std::size_t(k)] = std::max(l.maxRc[std::size_t(w)][std::size_t(k)], d);
        }
        if (w > 10)
            continue;
        for (std::size_t k = 1; k <= 5; ++k) {
            l.ns[0][k] += l.ns[std::size_t(w)][k];
            if (l.maxRc[std::size_t(w)][k] > l.maxRc[0][k]) {
                l.maxRc[0][k] = l.maxRc[std::size_t(w)][k];
                l.ruotaMaxRc[k] = w;
            }
        }
    }
}

// The first active draw after p, 0 when none up to the archive's last draw.
std::int32_t seguente(const cl_archivio &a, std::int32_t p)
{
    for (std::int32_t n = p + 1; n <= a.NumeroEstrazioni; ++n)
        if (a.getEstrProc(n))
            return n;
    return 0;
}

// The groups of the board at a past draw against the following draw n.
void confronta(const cl_tabellone &t, std::int32_t eta, std::int32_t n, Livelli &l)
{
    for (int w = 1; w <= 11; ++w)
        for (int d = 0; d <= t.getMaxRit(w); ++d) {
            const int k = t.getFreRit(w, d);
            if (k < 1 || k > 5)
                continue;
            int colpi = 0;
            for (int p = 1; p <= 5; ++p) {
                const int x = t.getEstratto(d, w, p);
                for (int q = 1; q <= 5 && x > 0; ++q)
                    colpi += t.estrattoCopia(n, w, q) == x;
            }
            auto &m = l.etaAmbata[std::size_t(w)][std::size_t(k)];
            if (colpi >= 1 && m < 0) {
                m = eta;
                l.estrAmbata[std::size_t(w)][std::size_t(k)] = n;
            }
            auto &a = l.etaAmbo[std::size_t(w)][std::size_t(k)];
            if (colpi >= 2 && a < 0) {
                a = eta;
                l.estrAmbo[std::size_t(w)][std::size_t(k)] = n;
                ++l.trovati;
            }
        }
}

} // namespace

Livelli calcolaLivelli(const cl_archivio &lotto, Progress &progress)
{
    Livelli l;
    for (auto *tab : {&l.etaAmbata, &l.etaAmbo})
        for (auto &riga : *tab)
            riga.fill(-1);
    ProgressRun corsa(progress, QString());
    const std::int32_t fin = std::min(lotto.finric, lotto.NumeroEstrazioni);
    l.estrazione = fin;
    cl_tabellone t(lotto);
    t.generaTab(fin, false);
    correnti(t, l);
    std::int32_t eta = -1;
    for (std::int32_t p = fin - 1; p >= 1 && l.trovati < kVociAmbo; --p) {
        if ((fin - p) % 8 == 0 && progress.doPercent(0, fin, fin - p)) {
            l.interrotta = true;
            break;
        }
        if (!lotto.getEstrProc(p))
            continue;
        ++eta;
        const std::int32_t n = seguente(lotto, p);
        if (n == 0)
            continue;
        t.generaTab(p, false);
        confronta(t, eta, n, l);
    }
    return l;
}

} // namespace LivelliSincronismo
