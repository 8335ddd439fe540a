#include "riferimentofiltro.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <algorithm>
#include <cmath>

namespace riferimentofiltro {

namespace dettaglio {

int ridotto(int v)
{
    while (v > 90)
        v -= 90;
    return v;
}

// VB's Int(a / b): the largest integer not above the quotient.
int intero(double x) { return int(std::floor(x)); }

int valore(const cl_filtro &f, const CondizioneFiltro &c, int numero)
{
    if (c.IndicePeso == 0)
        return numero;
    if (c.IndicePeso > f.numeroPesi() || numero < 0 || numero > 90)
        return 0;
    return f.Pesi[std::size_t(c.IndicePeso)].ValoriPeso[std::size_t(numero)];
}

std::vector<int> posizioniAttive(const CondizioneFiltro &c, int k)
{
    std::vector<int> p;
    for (int i = 1; i <= k && i <= 20; ++i)
        if (c.PosizioniAttive[std::size_t(i)])
            p.push_back(i);
    return p;
}

// Items: 1 hit, 0 miss, -1 neither.
void colpiESerie(const std::vector<int> &voci, int &h, int &r)
{
    h = 0;
    r = 0;
    int corsa = 0;
    for (int v : voci) {
        if (v < 0)
            continue;
        if (v == 1) {
            ++h;
            ++corsa;
            r = std::max(r, corsa);
        } else {
            corsa = 0;
        }
    }
}

int tab(const std::array<std::int16_t, 21> &t, int m) { return m >= 0 && m <= 20 ? t[std::size_t(m)] : 0; }

void segna(std::vector<int> &cont, int slot, bool inRecupero)
{
    if (slot <= 0)
        return;
    if (cont[std::size_t(slot)] == -1)
        cont[std::size_t(slot)] = 0;
    if (inRecupero)
        cont[std::size_t(slot)] += 1;
}

bool negliIntervalli(const std::array<double, 11> &a, const std::array<double, 11> &b, double x)
{
    bool dentro = false;
    for (int j = 1; j <= 10; ++j)
        dentro = dentro || (a[std::size_t(j)] <= x && x <= b[std::size_t(j)]);
    return dentro;
}

bool perIntervalli(const CondizioneFiltro &c, std::vector<int> &cont, double misura)
{
    segna(cont, c.SlotPres, negliIntervalli(c.RecuperoMin, c.RecuperoMax, misura));
    return negliIntervalli(c.IntervalliMin, c.IntervalliMax, misura);
}

bool perTabelle(const CondizioneFiltro &c, std::vector<int> &cont, int h, int r)
{
    segna(cont, c.SlotPres, tab(c.TabellaPres, h) == 2);
    segna(cont, c.SlotCons, tab(c.TabellaCons, r) == 2);
    return tab(c.TabellaPres, h) == 1 && tab(c.TabellaCons, r) == 1;
}

bool perTabella(const CondizioneFiltro &c, std::vector<int> &cont, int m)
{
    segna(cont, c.SlotPres, tab(c.TabellaPres, m) == 2);
    return tab(c.TabellaPres, m) == 1;
}

// How many chosen past draws hold x at a chosen position, draw by draw.
int presenze(const CondizioneFiltro &c, int x)
{
    const cl_archivio *a = nullptr;
    int posizioni = 0;
    if (c.RuotaRip >= 1 && c.RuotaRip <= 11) {
        a = Principale::ArchivioGioco(0);
        posizioni = 5;
    } else if (c.RuotaRip <= -1 && c.RuotaRip >= -7) {
        a = Principale::ArchivioGioco(-c.RuotaRip);
        posizioni = a ? a->getNE() : 0;
    }
    int n = 0;
    for (int scelta = 1; scelta <= 180; ++scelta) {
        if (!c.EstrazioniScelte[std::size_t(scelta)])
            continue;
        const int e = a ? a->finric - scelta + 1 : 0;
        bool trovato = false;
        for (int p = 1; p <= 90 && !trovato; ++p) {
            if (!c.NumeriScelti[std::size_t(p)])
                continue;
            if (a && p > posizioni)
                continue;
            int numero = 0;
            if (a && e >= 1)
                numero = c.RuotaRip > 0 ? a->getEstratto(e, c.RuotaRip, p) : a->getEstratto(e, p);
            trovato = numero == x;
        }
        n += trovato ? 1 : 0;
    }
    return n;
}

int classe(int classeUD, int g, std::vector<int> &extra)
{
    switch (classeUD) {
    case 0: return g == 0 ? -1 : intero((ridotto(g) - 1) / 10.0);
    case 1: {
        const int a = ridotto(g);
        const int b = (a - a % 10) / 10 + 1;
        return b == 10 ? 1 : b;
    }
    case 2: return ridotto(g) % 10;
    case 3: return g % 9 == 0 ? 9 : g % 9;
    case 4: extra.push_back(ridotto(g) / 10); return ridotto(g) % 10;
    default: return -1;
    }
}

} // namespace dettaglio

using namespace dettaglio;

bool condizione(const cl_filtro &f, const CondizioneFiltro &c, const std::vector<int> &comb, std::vector<int> &cont)
{
    const int k = int(comb.size());
    const auto v = [&](int i) { return valore(f, c, comb[std::size_t(i - 1)]); };
    const std::vector<int> att = posizioniAttive(c, k);
    std::vector<int> voci;
    int h = 0, r = 0;
    switch (c.TipoCondizione) {
    case 1:
        for (int i : att) {
            bool colpo = false;
            if (c.IndicePeso > 0) {
                for (int j = 1; j <= 10; ++j)
                    colpo = colpo || (c.IntervalliMin[std::size_t(j)] > -1 && c.IntervalliMax[std::size_t(j)] > -1
                                      && c.IntervalliMin[std::size_t(j)] <= v(i) && v(i) <= c.IntervalliMax[std::size_t(j)]);
            } else {
                const int n = comb[std::size_t(i - 1)];
                colpo = n >= 0 && n <= 90 && c.NumeriScelti[std::size_t(n)];
            }
            voci.push_back(colpo ? 1 : 0);
        }
        colpiESerie(voci, h, r);
        return perTabelle(c, cont, h, r);
    case 2:
    case 3:
        for (int i : att)
            voci.push_back(v(i) > 0 && (v(i) % 2 == (c.TipoCondizione == 2 ? 0 : 1)) ? 1 : 0);
        colpiESerie(voci, h, r);
        return perTabelle(c, cont, h, r);
    case 6:
    case 9:
        for (std::size_t a = 0; a + 1 < att.size(); ++a) {
            const int x = v(att[a]), y = v(att[a + 1]);
            const bool colpo = c.TipoCondizione == 6 ? std::abs(x - y) == 1
                                                     : intero(ridotto(y) / 10.0) == ridotto(x) % 10;
            voci.push_back(colpo ? 1 : 0);
        }
        colpiESerie(voci, h, r);
        return perTabelle(c, cont, h, r);
    case 4: {
        long s = 0;
        for (int i : att) {
            const int n = comb[std::size_t(i - 1)];
            if (c.IndicePeso > 0)
                s += v(i);
            else if (n >= 0 && n <= 90 && c.NumeriScelti[std::size_t(n)])
                s += n;
        }
        return perIntervalli(c, cont, double(s));
    }
    case 5: {
        const double d0 = std::nearbyint(c.IntervalliMin[1]);
        if (d0 < 1)
            return false;
        long s = 0;
        for (int i : att)
            s += v(i);
        return perTabella(c, cont, int(s % long(d0)));
    }
    case 7: {
        int massimo = 0, minimo = 30000;
        for (int i : att) {
            massimo = std::max(massimo, v(i));
            minimo = std::min(minimo, v(i));
        }
        return perIntervalli(c, cont, massimo - minimo);
    }
    case 8: {
        if (k == 1)
            return false;
        if (c.ModoCondizione == 5) {
            const int p = c.Parametro1, q = c.Parametro2;
            if (k < p || k < q || p < 1 || q < 1)
                return false;
            const int d = std::abs(v(p) - v(q));
            if (c.IndicePeso > 0)
                return perIntervalli(c, cont, d);
            const int e = d >= 1 && d <= 89 ? c.ValoriDistanze[std::size_t(d)] : 0;
            segna(cont, c.SlotPres, e == 2);
            return e == 1;
        }
        if (c.ModoCondizione < 1 || c.ModoCondizione > 5)
            return false;
        std::vector<int> distanze;
        for (std::size_t a = 0; a < att.size(); ++a)
            for (std::size_t b = a + 1; b < att.size(); ++b)
                if (c.Parametro1 == 1 || b == a + 1)
                    distanze.push_back(std::abs(v(att[a]) - v(att[b])));
        const int minimo = distanze.empty() ? 32000 : *std::min_element(distanze.begin(), distanze.end());
        const int massimo = distanze.empty() ? 0 : *std::max_element(distanze.begin(), distanze.end());
        double somma = 0;
        int uguali = 0;
        for (int d : distanze) {
            somma += d;
            uguali += d == c.TabellaPres[20] ? 1 : 0;
        }
        switch (c.ModoCondizione) {
        case 1: return perIntervalli(c, cont, minimo);
        case 2: {
            const double coppie = c.Parametro1 == 1 ? k * (k - 1) / 2.0 : k - 1.0;
            return perIntervalli(c, cont, std::nearbyint(somma / coppie));
        }
        case 3: return perIntervalli(c, cont, massimo);
        default: return perTabella(c, cont, uguali > 19 ? 99 : uguali);
        }
    }
    case 10: {
        if (c.ModoCondizione != 1 && c.ModoCondizione != 2)
            return false;
        int scelte = 0;
        for (int e = 1; e <= 180; ++e)
            scelte += c.EstrazioniScelte[std::size_t(e)];
        long totale = 0;
        for (int i : att) {
            const int x = ridotto(v(i));
            const int n = presenze(c, x);
            totale += n;
            int voce = -1;
            if (c.CriterioRip == 1) voce = n == scelte;
            if (c.CriterioRip == 2) voce = n >= 1;
            if (c.CriterioRip == 3) voce = n == 1;
            if (c.CriterioRip == 4) voce = n == 0;
            voci.push_back(voce);
        }
        if (c.ModoCondizione == 2)
            return perIntervalli(c, cont, double(totale));
        colpiESerie(voci, h, r);
        return perTabelle(c, cont, h, r);
    }
    case 11: {
        std::vector<int> conta(11, 0);
        for (int i : att) {
            std::vector<int> extra;
            const int cl = classe(c.ValoriDistanze[11], v(i), extra);
            extra.push_back(cl);
            for (int x : extra)
                if (x >= 0 && x <= 10)
                    ++conta[std::size_t(x)];
        }
        int misura = 0;
        if (c.ValoriDistanze[12] == 0)
            misura = *std::max_element(conta.begin(), conta.end());
        else if (c.ValoriDistanze[12] == 1)
            misura = int(std::count_if(conta.begin(), conta.end(), [](int n) { return n > 0; }));
        return perTabella(c, cont, misura);
    }
    default:
        return false;
    }
}

namespace dettaglio {

void limiti(const GruppoFiltro &g, int a, int &lo, int &hi)
{
    lo = g.LegameMin;
    hi = g.LegameMax;
    if (g.TipoLegame == 1) lo = hi = a;
    if (g.TipoLegame == 2) { lo = 1; hi = a; }
    if (g.TipoLegame == 3) lo = hi = 1;
    if (g.TipoLegame == 4) lo = hi = 0;
}

bool verdetto(const cl_filtro &f, int g, const std::vector<int> &comb)
{
    const GruppoFiltro &gr = f.Gruppi[std::size_t(g)];
    if (!gr.GruppoAttivo)
        return false;
    if (gr.NumCondizioni > 0)
        return gruppo(f, g, comb);
    int t = 0, a = 0;
    for (int j = 1; j <= f.numerogruppi(); ++j) {
        if (f.Gruppi[std::size_t(j)].GruppoPadre != g || j == 1)
            continue;
        a += f.Gruppi[std::size_t(j)].GruppoAttivo ? 1 : 0;
        t += verdetto(f, j, comb) ? 1 : 0;
    }
    int lo = 0, hi = 0;
    limiti(gr, a, lo, hi);
    return lo <= t && t <= hi;
}

} // namespace dettaglio

bool gruppo(const cl_filtro &f, int g, const std::vector<int> &comb)
{
    const GruppoFiltro &gr = f.Gruppi[std::size_t(g)];
    std::vector<int> cont(27, -1);
    int t = 0, a = 0;
    for (const CondizioneFiltro &c : gr.Condizioni) {
        if (!c.CondizioneAttiva)
            continue;
        ++a;
        t += condizione(f, c, comb, cont) ? 1 : 0;
    }
    int lo = 0, hi = 0;
    limiti(gr, a, lo, hi);
    if (lo <= t && t <= hi)
        return true;
    int guardati = 0;
    for (int s = 1; s <= 26; ++s) {
        if (cont[std::size_t(s)] == -1)
            continue;
        ++guardati;
        if (!gr.TabellaRecupero.cella(s, cont[std::size_t(s)]))
            return false;
    }
    return guardati > 0;
}

bool filtra(const cl_filtro &f, const std::vector<int> &comb) { return verdetto(f, 1, comb); }

} // namespace riferimentofiltro
