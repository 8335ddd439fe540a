#include "tabellonegiochi.h"

#include <archives/cl_archivio.h>

#include <algorithm>
#include <cmath>

namespace TabelloneGiochi {

namespace {

// One walk back from draw e over the positions primo..primo + larghezza - 1: each number of
// 1..quanti lands in the row of its latest outing. Returns the last row that got a number
// (-1 when none); the cells hold as many rows as the walk made.
int camminaGiochi(const cl_archivio &a, std::int32_t e, int primo, int larghezza, int quanti,
                  std::vector<std::uint8_t> &celle)
{
    std::vector<char> piazzato(std::size_t(quanti) + 1, 0);
    int ultima = -1;
    int contati = 0;
    int r = -1;
    std::int32_t d = e;
    do {
        if (++r > kUltimaRiga)
            break;
        celle.resize(std::size_t(r + 1) * std::size_t(larghezza), 0);
        for (int p = 0; p < larghezza; ++p) {
            const int n = a.getEstratto(d, primo + p);
            if (n < 1 || n > quanti || piazzato[std::size_t(n)])
                continue;
            piazzato[std::size_t(n)] = 1;
            celle[std::size_t(r * larghezza + p)] = std::uint8_t(n);
            ++contati;
            ultima = r;
        }
        --d;
    } while (d >= 1 && contati < quanti);
    return ultima;
}

// RSL of rows 0..ultima: the smallest row among the nearest later outings of the numbers of
// the row's draw that came out again (the row itself when none did).
void rslGiochi(const cl_archivio &a, Tabellone &t, int ultima)
{
    std::vector<int> visto(std::size_t(t.nn) + 1, -1); // latest row of each number so far
    for (int r = 0; r <= ultima; ++r) {
        const std::int32_t d = t.estrazione - r;
        int l = r;
        for (int p = 1; p <= t.k; ++p) {
            const int n = a.getEstratto(d, p);
            if (t.cella(r, p) == 0 && n >= 1 && n <= t.nn && visto[std::size_t(n)] >= 0)
                l = std::min(l, visto[std::size_t(n)]);
        }
        for (int p = 1; p <= t.k; ++p) {
            const int n = a.getEstratto(d, p);
            if (n >= 1 && n <= t.nn)
                visto[std::size_t(n)] = r;
        }
        t.righe[std::size_t(r)].rsl = l;
    }
}

} // namespace

int Tabellone::cella(int r, int p) const
{
    if (r < 0 || r > ultimaRiga() || p < 1 || p > k)
        return 0;
    const std::size_t i = std::size_t(r) * std::size_t(k) + std::size_t(p - 1);
    return i < celle.size() ? celle[i] : 0;
}

int Tabellone::cellaExtra(int r, int x) const
{
    if (r < 0 || r > ultimaRiga() || x < 1 || x > colonneExtra)
        return 0;
    const std::size_t i = std::size_t(r) * std::size_t(colonneExtra) + std::size_t(x - 1);
    return i < extra.size() ? extra[i] : 0;
}

double Teorico(int k, int n, int r)
{
    return n > 0 ? k * std::pow(double(n - k) / n, r) : 0.0;
}

Tabellone Calcola(const cl_archivio &a, std::int32_t e, const Opzioni &o)
{
    Tabellone t;
    t.nn = a.getNN();
    t.ne = a.getNE();
    t.nb = a.getNB();
    t.nx = a.getNX();
    t.nnx = a.getNNX();
    t.k = t.ne + (o.jolly ? t.nb : 0);
    t.colonneExtra = o.extra ? t.nx : 0;
    t.estrazione = e;
    if (e < 1 || e > a.NumeroEstrazioni)
        return t;

    const int ultimaNumeri = camminaGiochi(a, e, 1, t.k, t.nn, t.celle);
    int ultima = ultimaNumeri;
    if (t.colonneExtra > 0)
        ultima = std::max(ultima, camminaGiochi(a, e, t.ne + t.nb + 1, t.colonneExtra, t.nnx, t.extra));
    t.righe.resize(std::size_t(ultima + 1));
    t.celle.resize(t.righe.size() * std::size_t(t.k), 0);
    t.extra.resize(t.righe.size() * std::size_t(t.colonneExtra), 0);

    rslGiochi(a, t, ultimaNumeri);
    int cne = 0;
    double cnet = 0;
    for (int r = 0; r <= ultima; ++r) {
        Riga &x = t.righe[std::size_t(r)];
        for (int p = 1; p <= t.k; ++p)
            x.ne += t.cella(r, p) > 0 ? 1 : 0;
        x.net = Teorico(t.k, t.nn, r);
        cne += x.ne;
        cnet += x.net;
        x.cne = cne;
        x.cnet = cnet;
    }
    return t;
}

} // namespace TabelloneGiochi
