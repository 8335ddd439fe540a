#include "ternivergini.h"

#include "regolaestrazioni.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <algorithm>

namespace TerniVergini {

namespace {

// The two small tables behind Indice: index = primo[a] - secondo[b] + c.
struct TabelleIndice
{
    std::array<int, 92> primo{};
    std::array<int, 92> secondo{};
    constexpr TabelleIndice()
    {
        auto c2 = [](int n) { return n < 2 ? 0 : n * (n - 1) / 2; };
        auto c3 = [](int n) { return n < 3 ? 0 : n * (n - 1) * (n - 2) / 6; };
        for (int a = 1; a <= 91; ++a) {
            primo[std::size_t(a)] = c3(90) - c3(91 - a) + c2(90 - a);
            secondo[std::size_t(a)] = c2(91 - a) + a;
        }
    }
};

constexpr TabelleIndice kTabelleIndice{};

[[gnu::always_inline]] inline int indiceTerno(int a, int b, int c)
{
    return kTabelleIndice.primo[std::size_t(a)] - kTabelleIndice.secondo[std::size_t(b)] + c;
}

bool nelCapogioco(int h, int a, int b, int c)
{
    return h == 0 || h == a || h == b || h == c;
}

// The counted draws (counter values, ascending) in which each number came out on a selected
// wheel, and how many times it came out there.
struct UsciteNumeri
{
    std::array<std::vector<int>, 91> colpi;
    std::array<long long, 91> volte{};
    int contatore = 0;
};

UsciteNumeri usciteSuRuoteScelte(const cl_archivio &a, const Archivi::MatriceEstrazioni &m, int ini, int fin,
                                 const std::array<bool, 12> &sel)
{
    UsciteNumeri u;
    const TabelleEstratti::RuoteScelte scelte(m, sel);
    for (int e = ini; e <= fin; ++e) {
        const std::uint8_t *riga = m.riga(e);
        if (!a.getEstrProc(e) || riga == nullptr || !scelte.qualcunaEstratta(riga))
            continue;
        const int c = ++u.contatore;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *rw = riga + TabelleEstratti::offset(m, w, 1);
            if (!sel[std::size_t(w)] || rw[0] == 0)
                continue;
            for (int p = 0; p < 5; ++p) {
                const int n = rw[p];
                if (n < 1 || n > 90)
                    continue;
                ++u.volte[std::size_t(n)];
                auto &l = u.colpi[std::size_t(n)];
                if (l.empty() || l.back() != c)
                    l.push_back(c);
            }
        }
    }
    return u;
}

// The ambata statistics of a triple from the hit lists of its numbers: the union of the three
// lists gives its hits, so its delay and its longest delay closed by a hit.
TernoAmbo statisticheTerno(const UsciteNumeri &u, int a, int b, int c)
{
    const std::vector<int> *l[3] = {&u.colpi[std::size_t(a)], &u.colpi[std::size_t(b)], &u.colpi[std::size_t(c)]};
    std::size_t i[3] = {0, 0, 0};
    int ultimo = 0, record = -1;
    for (;;) {
        int prossimo = 0;
        for (int k = 0; k < 3; ++k)
            if (i[k] < l[k]->size() && (prossimo == 0 || (*l[k])[i[k]] < prossimo))
                prossimo = (*l[k])[i[k]];
        if (prossimo == 0)
            break;
        for (int k = 0; k < 3; ++k)
            if (i[k] < l[k]->size() && (*l[k])[i[k]] == prossimo)
                ++i[k];
        record = std::max(record, prossimo - ultimo - 1);
        ultimo = prossimo;
    }
    TernoAmbo t{a, b, c, u.contatore - ultimo, 0, 0};
    t.frequenza = u.volte[std::size_t(a)] + u.volte[std::size_t(b)] + u.volte[std::size_t(c)];
    t.storico = std::max(record, 0) + Principale::RitStorico();
    return t;
}

// Marks the 88 triples holding the pair lo < hi.
void segnaTerniDellAmbo(std::vector<std::uint8_t> &coperto, int lo, int hi)
{
    for (int k = 1; k < lo; ++k)
        coperto[std::size_t(indiceTerno(k, lo, hi))] = 1;
    for (int k = lo + 1; k < hi; ++k)
        coperto[std::size_t(indiceTerno(lo, k, hi))] = 1;
    for (int k = hi + 1; k <= 90; ++k)
        coperto[std::size_t(indiceTerno(lo, hi, k))] = 1;
}

int estremoFinale(const cl_archivio &a, const Archivi::MatriceEstrazioni &m)
{
    return std::min(a.finric, std::min(a.NumeroEstrazioni, m.estrazioni()));
}

} // namespace

int Indice(int a, int b, int c)
{
    return indiceTerno(a, b, c);
}

void PerAmbo(const cl_archivio &a, int capogioco, RisultatoAmbo &r, Progress &progresso)
{
    r = RisultatoAmbo{};
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int ini = std::max(1, a.iniric);
    const int fin = estremoFinale(a, m);
    std::array<bool, 12> sel{};
    for (int w = 1; w <= 11; ++w)
        sel[std::size_t(w)] = a.getRuotaSel(w);
    // Pair pass: a pair marks its triples the first time it comes out.
    std::vector<std::uint8_t> visto(91 * 91, 0);
    std::vector<std::uint8_t> coperto(std::size_t(kTerni) + 1, 0);
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    for (int e = ini; e <= fin; ++e) {
        if (e % passo == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        const std::uint8_t *riga = m.riga(e);
        if (!a.getEstrProc(e) || riga == nullptr)
            continue;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *rw = riga + TabelleEstratti::offset(m, w, 1);
            if (!sel[std::size_t(w)] || rw[0] == 0)
                continue;
            for (int p = 0; p < 4; ++p)
                for (int q = p + 1; q < 5; ++q) {
                    const int lo = std::min(rw[p], rw[q]), hi = std::max(rw[p], rw[q]);
                    if (lo < 1 || hi > 90 || lo == hi || visto[std::size_t(lo * 91 + hi)])
                        continue;
                    visto[std::size_t(lo * 91 + hi)] = 1;
                    segnaTerniDellAmbo(coperto, lo, hi);
                }
        }
    }
    // Listing pass, in index order; the numbers' hits are gathered at the first listed triple.
    UsciteNumeri uscite;
    bool raccolte = false;
    int i = 0;
    for (int x = 1; x <= 88; ++x) {
        if (progresso.doPercent(1, 88, x)) {
            r.interrotto = true;
            return;
        }
        for (int y = x + 1; y <= 89; ++y)
            for (int z = y + 1; z <= 90; ++z) {
                if (coperto[std::size_t(++i)] || !nelCapogioco(capogioco, x, y, z))
                    continue;
                if (!raccolte) {
                    uscite = usciteSuRuoteScelte(a, m, ini, fin, sel);
                    raccolte = true;
                }
                r.terni.push_back(statisticheTerno(uscite, x, y, z));
            }
    }
}

void ATutte(const cl_archivio &a, int capogioco, RisultatoTutte &r, Progress &progresso)
{
    r = RisultatoTutte{};
    r.totale = capogioco > 0 ? kTerniCapogioco : kTerni;
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int ini = std::max(1, a.iniric);
    const int fin = estremoFinale(a, m);
    std::array<bool, 91> sel{};
    for (int n = 1; n <= 90; ++n)
        sel[std::size_t(n)] = a.getNumero(n);
    std::vector<std::uint8_t> visto(std::size_t(kTerni) + 1, 0);
    std::array<int, 91> ultimoNumero{};
    std::array<int, 11> ultimaCaduta{};
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    int cumulata = 0;
    for (int e = ini; e <= fin; ++e) {
        if (e % passo == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        const std::uint8_t *riga = m.riga(e);
        if (!a.getEstrProc(e) || riga == nullptr)
            continue;
        if (a.almenoUnaR(e))
            ++r.contatore;
        const int c = r.contatore;
        int nuovi = 0;
        for (int w = 1; w <= 10; ++w) {
            const std::uint8_t *rw = riga + TabelleEstratti::offset(m, w, 1);
            // The selected numbers of the wheel, ascending.
            std::array<int, 5> s{};
            int k = 0;
            for (int p = 0; p < 5; ++p)
                if (rw[p] >= 1 && rw[p] <= 90 && sel[rw[p]]) {
                    ultimoNumero[rw[p]] = c;
                    s[std::size_t(k++)] = rw[p];
                }
            for (int i = 1; i < k; ++i)
                for (int j = i; j > 0 && s[std::size_t(j - 1)] > s[std::size_t(j)]; --j)
                    std::swap(s[std::size_t(j - 1)], s[std::size_t(j)]);
            for (int p = 0; p < k; ++p)
                for (int q = p + 1; q < k; ++q)
                    for (int t = q + 1; t < k; ++t) {
                        const int x = s[std::size_t(p)], y = s[std::size_t(q)], z = s[std::size_t(t)];
                        if (x == y || y == z || !nelCapogioco(capogioco, x, y, z))
                            continue;
                        std::uint8_t &v = visto[std::size_t(indiceTerno(x, y, z))];
                        if (v)
                            continue;
                        v = 1;
                        ++nuovi;
                        ++r.cadute[std::size_t(w)];
                        ++r.cadute[0];
                        r.storico[std::size_t(w)] = std::max(r.storico[std::size_t(w)], c - ultimaCaduta[std::size_t(w)] - 1);
                        ultimaCaduta[std::size_t(w)] = c;
                    }
        }
        if (nuovi > 0) {
            r.storico[0] = std::max(r.storico[0], c - ultimaCaduta[0] - 1);
            ultimaCaduta[0] = c;
        }
        cumulata += nuovi;
        r.estrazioni.push_back({e, nuovi, cumulata});
    }
    for (int n = 1; n <= 90; ++n)
        r.ritardoNumero[std::size_t(n)] = r.contatore - ultimoNumero[std::size_t(n)];
    for (int w = 0; w <= 10; ++w)
        r.ritardo[std::size_t(w)] = r.contatore - ultimaCaduta[std::size_t(w)];
    // Listing pass over the selected numbers' triples.
    for (int x = 1; x <= 88; ++x) {
        if (progresso.doPercent(1, 88, x)) {
            r.interrotto = true;
            return;
        }
        if (!sel[std::size_t(x)])
            continue;
        for (int y = x + 1; y <= 89; ++y) {
            if (!sel[std::size_t(y)])
                continue;
            // The triples x.y.z, z ascending, have consecutive indices.
            const std::uint8_t *riga = visto.data() + indiceTerno(x, y, y + 1) - (y + 1);
            for (int z = y + 1; z <= 90; ++z) {
                if (!sel[std::size_t(z)] || riga[z] || !nelCapogioco(capogioco, x, y, z))
                    continue;
                if (int(r.terni.size()) >= kMassimoElenco) {
                    r.troppi = true;
                    return;
                }
                r.terni.push_back({x, y, z, {r.ritardoNumero[std::size_t(x)], r.ritardoNumero[std::size_t(y)],
                                             r.ritardoNumero[std::size_t(z)]}});
            }
        }
    }
}

} // namespace TerniVergini
