#include "tabelloneavanzato.h"

#include "cl_tabellone.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <algorithm>
#include <cmath>

namespace TabelloneAvanzato {

namespace {

void uscitaRiga(Conteggio &c, int k)
{
    ++c.fre;
    c.sto = std::max(c.sto, k - c.ultima - 1);
    c.ultima = k;
}

} // namespace

double Teorico(int r, bool estrattoDet)
{
    return 5.0 * std::pow(estrattoDet ? 89.0 / 90.0 : 17.0 / 18.0, r);
}

std::vector<Riga> Calcola(const cl_tabellone &t, int ruota, bool noRigheVuote)
{
    std::vector<Riga> righe;
    const int g = t.getMaxRit(ruota);
    std::array<int, 91> visto; // latest row so far in whose draw each number came out
    visto.fill(-1);
    int cne = 0;
    double cnet = 0;
    for (int r = 0; r <= g; ++r) {
        Riga x;
        x.ritardo = r;
        x.ne = t.getFreRit(ruota, r);
        x.net = Teorico(r, t.modoEstrattoDet());
        cnet += x.net;
        x.cnet = cnet;
        x.estrazione = t.getEstrazioneRiga(ruota, r);
        x.rsl = r;
        for (int p = 1; p <= 5; ++p) {
            x.numeri[std::size_t(p)] = t.getEstratto(r, ruota, p);
            const int n = t.estrattoCopia(x.estrazione, ruota, p);
            if (n >= 1 && n <= 90 && visto[std::size_t(n)] >= 0)
                x.rsl = std::min(x.rsl, visto[std::size_t(n)]);
        }
        for (int p = 1; p <= 5; ++p) {
            const int n = t.estrattoCopia(x.estrazione, ruota, p);
            if (n >= 1 && n <= 90)
                visto[std::size_t(n)] = r;
        }
        if (noRigheVuote && x.ne == 0)
            continue;
        cne += x.ne;
        x.cne = cne;
        righe.push_back(x);
    }
    return righe;
}

bool Statistiche(const cl_archivio &a, int ruota, std::int32_t ini, std::int32_t fin, StatisticheRiga &s,
                 Progress &progresso)
{
    s = StatisticheRiga{};
    ini = std::max<std::int32_t>(ini, 1);
    fin = std::min<std::int32_t>(fin, a.NumeroEstrazioni);
    s.ambata.resize(1);
    s.ambo.resize(1);
    std::array<int, 91> ultima{}; // ordinal of each number's previous outing
    const int passo = Principale::PassoAvanzamento(0);
    int k = 0;
    for (std::int32_t e = ini; e <= fin; ++e) {
        if (e % passo == 0 && progresso.doPercent(ini, fin - 1, e))
            return false;
        if (!a.getEstrProc(e) || a.getEstratto(e, ruota, 1) <= 0)
            continue;
        ++k;
        std::array<int, 6> x{};
        for (int p = 1; p <= 5; ++p) {
            const int n = a.getEstratto(e, ruota, p);
            x[std::size_t(p)] = n >= 1 && n <= 90 ? n : 0;
        }
        for (int p = 1; p <= 5; ++p) {
            const int n = x[std::size_t(p)];
            if (n == 0)
                continue;
            const int r = k - ultima[std::size_t(n)] - 1;
            ultima[std::size_t(n)] = k;
            if (r >= int(s.ambata.size())) {
                s.ambata.resize(std::size_t(r) + 1);
                s.ambo.resize(std::size_t(r) + 1);
            }
            uscitaRiga(s.ambata[std::size_t(r)], k);
            for (int p2 = p + 1; p2 <= 5; ++p2) {
                const int y = x[std::size_t(p2)];
                if (y != 0 && k - ultima[std::size_t(y)] - 1 == r)
                    uscitaRiga(s.ambo[std::size_t(r)], k);
            }
        }
    }
    s.qualificanti = k;
    s.freTh.resize(s.ambata.size());
    for (std::size_t r = 0; r < s.ambata.size(); ++r) {
        s.ambata[r].rit = k - s.ambata[r].ultima;
        s.ambo[r].rit = k - s.ambo[r].ultima;
        s.freTh[r] = std::pow(17.0 / 18.0, double(r)) * 5.0 / 90.0 * k * 5.0;
    }
    return true;
}

} // namespace TabelloneAvanzato
