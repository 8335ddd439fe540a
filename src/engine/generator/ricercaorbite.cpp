#include "generator/ricercaorbite.h"

#include "generator/costruzioninote.h"
#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"

#include "core/combinatoria.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <new>
#include <thread>

namespace generatore {

namespace orbite {

// Largest pool: sets are 64-bit masks and the next set of the same size is taken by adding.
constexpr int MaxNumeri = 62;
// Largest count of k-sets (one bit each) and of t-sets (an orbit number each) the tables take.
constexpr std::int64_t MaxBlocchi = 8000000;
constexpr std::int64_t MaxInsiemiT = 2000000;
// Largest count of links of a k-set to its t-subsets (the group's orbits take a share of them,
// twice: from the columns' side and from the targets').
constexpr std::int64_t MaxLegami = 80000000;
// The cooling: from TemperaturaIniziale down by FattoreRaffreddamento every PassiPerOrbita moves
// per chosen orbit, back to the start below TemperaturaMinima.
constexpr double TemperaturaIniziale = 0.3;
constexpr double TemperaturaMinima = 0.1;
constexpr double FattoreRaffreddamento = 0.98;
constexpr std::int64_t PassiPerOrbita = 40;
// Moves of one level (one column count aimed at): this many for each target orbit, at least
// MosseMinime (and at most the moves of the whole search).
constexpr std::int64_t MossePerTarget = 4000;
constexpr std::int64_t MosseMinime = 100000;
// Swaps valued at each move (drawn among those that bring in the target); the cheapest is offered.
constexpr int SwapValutati = 20;

using Maschera = std::uint64_t;

// The group's step as a map of masks, one byte of the mask at a time.
class Passo
{
public:
    Passo(int v, const GruppoCiclico &g)
    {
        int immagine[64];
        for (int p = 0; p < v; ++p)
            immagine[p] = p;
        for (int c = 0; c < g.copie; ++c)
            for (int x = 0; x < g.n; ++x)
                immagine[c * g.n + x] = c * g.n + (x + 1) % g.n;
        for (int b = 0; b < 8; ++b)
            for (int val = 0; val < 256; ++val) {
                Maschera m = 0;
                for (int j = 0; j < 8; ++j)
                    if ((val >> j) & 1) {
                        const int p = b * 8 + j;
                        if (p < v)
                            m |= Maschera{1} << immagine[p];
                    }
                m_tab[std::size_t(b)][std::size_t(val)] = m;
            }
    }
    [[nodiscard]] Maschera operator()(Maschera m) const
    {
        Maschera r = 0;
        for (std::size_t b = 0; m != 0; ++b, m >>= 8)
            r |= m_tab[b][m & 255U];
        return r;
    }

private:
    std::array<std::array<Maschera, 256>, 8> m_tab{};
};

// Colexicographic rank of a set of numbers 0..v-1: the sum of C(p, j + 1) over its j-th
// smallest number p. Sets of one size taken in increasing value of their masks come in this
// order.
inline std::int64_t Rango(Maschera m)
{
    const TabellaBinomiali &c = Binomiali();
    std::int64_t r = 0;
    for (int j = 1; m != 0; ++j, m &= m - 1)
        r += c[std::size_t(std::countr_zero(m))][std::size_t(j)];
    return r;
}

inline Maschera Successiva(Maschera m)
{
    const Maschera basso = m & (~m + 1);
    const Maschera somma = m + basso;
    return somma | (((m ^ somma) >> 2) / basso);
}

// The orbits of the r-sets under the group: calls f(representative, size) for each, the
// representative being the smallest mask of its orbit; false when stopped.
template <typename F>
bool Orbite(int v, int r, const Passo &passo, const std::atomic<bool> *fermo, F &&f)
{
    const std::int64_t totale = Binomiale(v, r);
    std::vector<std::uint64_t> visto(std::size_t(totale / 64 + 1), 0);
    Maschera m = (Maschera{1} << r) - 1;
    for (std::int64_t rango = 0; rango < totale; ++rango, m = Successiva(m)) {
        if ((rango & 0xFFFF) == 0 && fermo && fermo->load(std::memory_order_relaxed))
            return false;
        if ((visto[std::size_t(rango >> 6)] >> (rango & 63)) & 1U)
            continue;
        int dimensione = 0;
        Maschera x = m;
        do {
            const std::int64_t ri = Rango(x);
            visto[std::size_t(ri >> 6)] |= std::uint64_t{1} << (ri & 63);
            ++dimensione;
            x = passo(x);
        } while (x != m);
        f(m, dimensione);
    }
    return true;
}

// The case as orbits: each candidate orbit with its size and the target orbits its columns hold,
// and each target orbit with the candidates holding it.
struct Tavole
{
    int v = 0, k = 0, t = 0;
    std::vector<Maschera> rappresentante;
    std::vector<int> dimensione;
    std::vector<std::int64_t> inizio; // targets of candidate b: bersagli[inizio[b] .. inizio[b + 1])
    std::vector<std::int32_t> bersagli;
    std::vector<std::int32_t> orbitaDiBlocco; // candidate orbit of each k-set, by rank
    std::vector<Maschera> rappresentanteTarget;
    std::vector<int> pesoTarget; // t-sets in each target orbit
    std::vector<std::int64_t> inizioTarget;
    std::vector<std::int32_t> candidati;
    [[nodiscard]] int numCandidati() const { return int(rappresentante.size()); }
    [[nodiscard]] int numTarget() const { return int(pesoTarget.size()); }
};

bool CostruisciTavole(Tavole &tv, const Passo &passo, const std::atomic<bool> *fermo)
{
    std::vector<std::int32_t> orbitaDi(std::size_t(Binomiale(tv.v, tv.t)), 0);
    const bool fatto = Orbite(tv.v, tv.t, passo, fermo, [&](Maschera m, int dim) {
        const auto id = std::int32_t(tv.pesoTarget.size());
        tv.pesoTarget.push_back(dim);
        tv.rappresentanteTarget.push_back(m);
        Maschera x = m;
        for (int j = 0; j < dim; ++j, x = passo(x))
            orbitaDi[std::size_t(Rango(x))] = id;
    });
    if (!fatto)
        return false;
    const TabellaBinomiali &c = Binomiali();
    tv.inizio.push_back(0);
    int pos[64];
    int sel[64];
    std::vector<std::int32_t> propri;
    tv.orbitaDiBlocco.assign(std::size_t(Binomiale(tv.v, tv.k)), 0);
    const bool fatti = Orbite(tv.v, tv.k, passo, fermo, [&](Maschera m, int dim) {
        Maschera y = m;
        for (int j = 0; j < dim; ++j, y = passo(y))
            tv.orbitaDiBlocco[std::size_t(Rango(y))] = std::int32_t(tv.rappresentante.size());
        int n = 0;
        for (Maschera x = m; x != 0; x &= x - 1)
            pos[n++] = std::countr_zero(x);
        propri.clear();
        for (int j = 0; j < tv.t; ++j)
            sel[j] = j;
        do {
            std::int64_t r = 0;
            for (int j = 0; j < tv.t; ++j)
                r += c[std::size_t(pos[sel[j]])][std::size_t(j + 1)];
            propri.push_back(orbitaDi[std::size_t(r)]);
        } while (Principale::SottoinsiemeSuccessivo(sel, tv.t, tv.k) >= 0);
        std::sort(propri.begin(), propri.end());
        propri.erase(std::unique(propri.begin(), propri.end()), propri.end());
        tv.rappresentante.push_back(m);
        tv.dimensione.push_back(dim);
        tv.bersagli.insert(tv.bersagli.end(), propri.begin(), propri.end());
        tv.inizio.push_back(std::int64_t(tv.bersagli.size()));
    });
    if (!fatti)
        return false;
    std::vector<std::int64_t> conta(std::size_t(tv.numTarget()) + 1, 0);
    for (const std::int32_t b : tv.bersagli)
        ++conta[std::size_t(b) + 1];
    for (std::size_t j = 1; j < conta.size(); ++j)
        conta[j] += conta[j - 1];
    tv.inizioTarget = conta;
    tv.candidati.resize(tv.bersagli.size());
    for (int b = 0; b < tv.numCandidati(); ++b)
        for (std::int64_t j = tv.inizio[std::size_t(b)]; j < tv.inizio[std::size_t(b) + 1]; ++j)
            tv.candidati[std::size_t(conta[std::size_t(tv.bersagli[std::size_t(j)])]++)] = b;
    return true;
}

// A set of chosen orbits with, for each target orbit, the chosen orbits holding it, and the
// list of the target orbits none holds.
class Scelta
{
public:
    explicit Scelta(const Tavole &tv)
        : m_tv(tv), m_conta(std::size_t(tv.numTarget()), 0), m_posScoperto(std::size_t(tv.numTarget()), -1),
          m_segno(std::size_t(tv.numTarget()), 0), m_posScelto(std::size_t(tv.numCandidati()), -1)
    {
        for (int b = 0; b < tv.numTarget(); ++b)
            mettiScoperto(b);
    }

    [[nodiscard]] std::int64_t colonne() const { return m_colonne; }
    [[nodiscard]] std::int64_t scoperti() const { return std::int64_t(m_scoperti.size()); }
    [[nodiscard]] const std::vector<int> &scelti() const { return m_scelti; }
    [[nodiscard]] int scoperto(int j) const { return m_scoperti[std::size_t(j)]; }
    [[nodiscard]] bool scelto(int b) const { return m_posScelto[std::size_t(b)] >= 0; }

    void aggiungi(int b)
    {
        m_posScelto[std::size_t(b)] = int(m_scelti.size());
        m_scelti.push_back(b);
        m_colonne += m_tv.dimensione[std::size_t(b)];
        for (std::int64_t j = m_tv.inizio[std::size_t(b)]; j < m_tv.inizio[std::size_t(b) + 1]; ++j) {
            const int x = m_tv.bersagli[std::size_t(j)];
            if (m_conta[std::size_t(x)]++ == 0)
                togliScoperto(x);
        }
    }

    void togli(int b)
    {
        const int p = m_posScelto[std::size_t(b)];
        m_posScelto[std::size_t(m_scelti.back())] = p;
        m_scelti[std::size_t(p)] = m_scelti.back();
        m_scelti.pop_back();
        m_posScelto[std::size_t(b)] = -1;
        m_colonne -= m_tv.dimensione[std::size_t(b)];
        for (std::int64_t j = m_tv.inizio[std::size_t(b)]; j < m_tv.inizio[std::size_t(b) + 1]; ++j) {
            const int x = m_tv.bersagli[std::size_t(j)];
            if (--m_conta[std::size_t(x)] == 0)
                mettiScoperto(x);
        }
    }

    // Targets b would hold that none holds now; its targets stay marked for perdita.
    int guadagno(int b)
    {
        ++m_marca;
        int g = 0;
        for (std::int64_t j = m_tv.inizio[std::size_t(b)]; j < m_tv.inizio[std::size_t(b) + 1]; ++j) {
            const int x = m_tv.bersagli[std::size_t(j)];
            m_segno[std::size_t(x)] = m_marca;
            g += m_conta[std::size_t(x)] == 0 ? 1 : 0;
        }
        return g;
    }

    // A new mark, none of the targets marked.
    void nuovaMarca() { ++m_marca; }

    // Targets that only the chosen orbit b holds, leaving out those marked by the last guadagno.
    [[nodiscard]] int perdita(int b) const
    {
        int p = 0;
        for (std::int64_t j = m_tv.inizio[std::size_t(b)]; j < m_tv.inizio[std::size_t(b) + 1]; ++j) {
            const int x = m_tv.bersagli[std::size_t(j)];
            p += m_conta[std::size_t(x)] == 1 && m_segno[std::size_t(x)] != m_marca ? 1 : 0;
        }
        return p;
    }

private:
    void mettiScoperto(int x)
    {
        m_posScoperto[std::size_t(x)] = int(m_scoperti.size());
        m_scoperti.push_back(x);
    }
    void togliScoperto(int x)
    {
        const int p = m_posScoperto[std::size_t(x)];
        m_posScoperto[std::size_t(m_scoperti.back())] = p;
        m_scoperti[std::size_t(p)] = m_scoperti.back();
        m_scoperti.pop_back();
        m_posScoperto[std::size_t(x)] = -1;
    }

    const Tavole &m_tv;
    std::vector<int> m_conta;
    std::vector<int> m_posScoperto;
    std::vector<int> m_scoperti;
    std::vector<std::uint32_t> m_segno;
    std::uint32_t m_marca = 0;
    std::vector<int> m_posScelto;
    std::vector<int> m_scelti;
    std::int64_t m_colonne = 0;
};

// Largest coverage: while a target is left, the orbit holding most t-sets still left for each
// of its columns (drawn among equals).
void Avido(const Tavole &tv, Scelta &s, FonteCasuale &caso, const std::atomic<bool> *fermo)
{
    std::vector<char> coperto(std::size_t(tv.numTarget()), 0);
    while (s.scoperti() > 0) {
        if (fermo && fermo->load(std::memory_order_relaxed))
            return;
        for (int x = 0; x < tv.numTarget(); ++x)
            coperto[std::size_t(x)] = 1;
        for (int j = 0; j < s.scoperti(); ++j)
            coperto[std::size_t(s.scoperto(j))] = 0;
        double meglio = -1;
        int scelto = -1, pari = 0;
        for (int b = 0; b < tv.numCandidati(); ++b) {
            std::int64_t nuovi = 0;
            for (std::int64_t j = tv.inizio[std::size_t(b)]; j < tv.inizio[std::size_t(b) + 1]; ++j) {
                const int x = tv.bersagli[std::size_t(j)];
                if (!coperto[std::size_t(x)])
                    nuovi += tv.pesoTarget[std::size_t(x)];
            }
            if (nuovi == 0)
                continue;
            const double valore = double(nuovi) / double(tv.dimensione[std::size_t(b)]);
            if (valore > meglio + 1e-12) {
                meglio = valore;
                scelto = b;
                pari = 1;
            } else if (valore > meglio - 1e-12 && caso.indice(++pari) == 0) {
                scelto = b;
            }
        }
        if (scelto < 0)
            return;
        s.aggiungi(scelto);
    }
}

// Takes chosen orbits away, the one whose loss leaves fewest targets uncovered first (drawn
// among equals), until the columns are at most `massimo`.
void Riduci(Scelta &s, std::int64_t massimo, FonteCasuale &caso)
{
    while (s.colonne() > massimo && !s.scelti().empty()) {
        int meglio = -1, pari = 0, minima = 0;
        for (const int b : s.scelti()) {
            s.nuovaMarca();
            const int p = s.perdita(b);
            if (meglio < 0 || p < minima) {
                meglio = b;
                minima = p;
                pari = 1;
            } else if (p == minima && caso.indice(++pari) == 0) {
                meglio = b;
            }
        }
        s.togli(meglio);
    }
}

// A move: chosen orbit `esce` leaves, orbit `entra` comes in.
struct Mossa
{
    int esce, entra;
};

// The moves that bring in target orbit x: a column of a chosen orbit meeting a t-set of the
// orbit in all but one number takes that number in place of one of its others (the new column
// names its orbit).
void MosseVerso(const Tavole &tv, const Scelta &s, const Passo &passo, int x, std::vector<Mossa> &mosse)
{
    mosse.clear();
    const Maschera r = tv.rappresentanteTarget[std::size_t(x)];
    Maschera bersaglio = r;
    do {
        for (const int b : s.scelti()) {
            const Maschera c = tv.rappresentante[std::size_t(b)];
            if (std::popcount(c & bersaglio) != tv.t - 1)
                continue;
            const Maschera manca = bersaglio & ~c;
            for (Maschera fuori = c & ~bersaglio; fuori != 0; fuori &= fuori - 1) {
                const Maschera nuova = (c & ~(fuori & (~fuori + 1))) | manca;
                mosse.push_back({b, tv.orbitaDiBlocco[std::size_t(Rango(nuova))]});
            }
        }
        bersaglio = passo(bersaglio);
    } while (bersaglio != r);
}

// Anneals swaps of a chosen orbit for one holding an uncovered target, keeping the columns at
// most `massimo`, until nothing is uncovered (true) or `mosse` moves are spent.
bool Ricuoci(const Tavole &tv, const Passo &passo, Scelta &s, std::int64_t massimo, std::int64_t &mosse,
             FonteCasuale &caso, const std::atomic<bool> *fermo)
{
    double temperatura = TemperaturaIniziale;
    const std::int64_t ogni = std::max<std::int64_t>(1000, std::int64_t(s.scelti().size()) * PassiPerOrbita);
    std::int64_t passi = 0;
    std::vector<Mossa> possibili;
    while (s.scoperti() > 0) {
        if (mosse <= 0)
            return false;
        --mosse;
        if ((mosse & 1023) == 0 && fermo && fermo->load(std::memory_order_relaxed))
            return false;
        if (++passi >= ogni) {
            passi = 0;
            temperatura *= FattoreRaffreddamento;
            if (temperatura < TemperaturaMinima)
                temperatura = TemperaturaIniziale;
        }
        const int x = s.scoperto(caso.indice(int(s.scoperti())));
        MosseVerso(tv, s, passo, x, possibili);
        const std::int64_t margine = massimo - s.colonne();
        int delta = 0;
        Mossa scelta{-1, -1};
        int pari = 0;
        for (int j = 0; j < SwapValutati && !possibili.empty(); ++j) {
            const Mossa m = possibili[std::size_t(caso.indice(int(possibili.size())))];
            if (tv.dimensione[std::size_t(m.entra)] > tv.dimensione[std::size_t(m.esce)] + margine)
                continue;
            const int guadagno = s.guadagno(m.entra);
            const int d = s.perdita(m.esce) - guadagno;
            if (scelta.esce < 0 || d < delta) {
                scelta = m;
                delta = d;
                pari = 1;
            } else if (d == delta && caso.indice(++pari) == 0) {
                scelta = m;
            }
        }
        if (scelta.esce < 0)
            continue;
        if (delta > 0 && caso.uniforme() >= std::exp(-double(delta) / temperatura))
            continue;
        s.togli(scelta.esce);
        s.aggiungi(scelta.entra);
    }
    return true;
}

// The columns of the chosen orbits, numbers 1..v sorted, in lexicographic order.
std::vector<std::vector<int>> Colonne(const Tavole &tv, const std::vector<int> &scelti, const Passo &passo)
{
    std::vector<std::vector<int>> colonne;
    for (const int b : scelti) {
        Maschera x = tv.rappresentante[std::size_t(b)];
        for (int j = 0; j < tv.dimensione[std::size_t(b)]; ++j, x = passo(x)) {
            std::vector<int> c;
            for (Maschera y = x; y != 0; y &= y - 1)
                c.push_back(std::countr_zero(y) + 1);
            colonne.push_back(std::move(c));
        }
    }
    std::sort(colonne.begin(), colonne.end());
    return colonne;
}

// The plain count: every t-subset of every column marked, then every t-subset of 1..v read.
bool CopreTutto(const std::vector<std::vector<int>> &colonne, int v, int k, int t)
{
    std::vector<char> visto(std::size_t(Binomiale(v, t)) + 1, 0);
    int sel[64], s[64];
    for (const std::vector<int> &c : colonne) {
        if (int(c.size()) != k)
            return false;
        for (int j = 0; j < t; ++j)
            sel[j] = j;
        do {
            for (int j = 0; j < t; ++j)
                s[j] = c[std::size_t(sel[j])];
            visto[std::size_t(RangoTarget(s, t))] = 1;
        } while (Principale::SottoinsiemeSuccessivo(sel, t, k) >= 0);
    }
    return std::all_of(visto.begin() + 1, visto.end(), [](char x) { return x != 0; });
}

} // namespace orbite

std::vector<GruppoCiclico> GruppiPerOrbite(int v)
{
    std::vector<GruppoCiclico> g;
    const auto metti = [&](int n, int copie) {
        if (n >= 3 && n * copie <= v)
            g.push_back({n, copie});
    };
    for (int f = 0; f <= 3; ++f)
        metti(v - f, 1);
    for (int copie = 2; copie <= 4; ++copie)
        for (int f = 0; f <= 3; ++f)
            if ((v - f) % copie == 0 && (v - f) / copie >= 5)
                metti((v - f) / copie, copie);
    return g;
}

bool OrbiteAdatte(int v, int k, int t)
{
    return v >= 4 && v <= orbite::MaxNumeri && t >= 1 && t < k && k < v && k <= MaxTarget
           && Binomiale(v, k) <= orbite::MaxBlocchi && Binomiale(v, t) <= orbite::MaxInsiemiT
           && double(Binomiale(v, k)) * double(Binomiale(k, t)) <= double(orbite::MaxLegami);
}

std::optional<std::vector<std::vector<int>>> CoperturaPerOrbite(const ParametriOrbite &p, const GruppoCiclico &gruppo)
{
    using namespace orbite;
    if (!OrbiteAdatte(p.v, p.k, p.t) || gruppo.n < 1 || gruppo.n * gruppo.copie > p.v)
        return std::nullopt;
    try {
        const Passo passo(p.v, gruppo);
        Tavole tv;
        tv.v = p.v;
        tv.k = p.k;
        tv.t = p.t;
        if (!CostruisciTavole(tv, passo, p.fermo))
            return std::nullopt;
        FonteCasuale caso(p.seme);
        Scelta s(tv);
        Avido(tv, s, caso, p.fermo);
        if (s.scoperti() > 0)
            return std::nullopt;
        std::vector<int> record = s.scelti();
        std::int64_t colonneRecord = s.colonne();
        std::int64_t mosse = p.mosse;
        // Below Schönheim's bound no system exists: the search stops there.
        const std::int64_t limite = LimiteSchoenheim(p.v, p.k, p.t);
        // A level not reached in its moves ends the search of the group.
        const std::int64_t perLivello = std::clamp<std::int64_t>(MossePerTarget * tv.numTarget(), MosseMinime,
                                                                 std::max<std::int64_t>(1, p.mosse));
        while (mosse > 0 && colonneRecord > limite) {
            Riduci(s, colonneRecord - 1, caso);
            std::int64_t livello = std::min(mosse, perLivello);
            const std::int64_t date = livello;
            const bool riuscito = Ricuoci(tv, passo, s, colonneRecord - 1, livello, caso, p.fermo);
            mosse -= date - livello;
            if (!riuscito)
                break;
            record = s.scelti();
            colonneRecord = s.colonne();
        }
        std::vector<std::vector<int>> colonne = Colonne(tv, record, passo);
        // A system short of a target is a fault, never a result.
        if (!CopreTutto(colonne, p.v, p.k, p.t))
            return std::nullopt;
        return colonne;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::vector<int>>> RicercaPerOrbite(const ParametriOrbite &p, int thread, double secondi,
                                                            const std::function<bool()> &ferma)
{
    const std::vector<GruppoCiclico> gruppi = GruppiPerOrbite(p.v);
    if (!OrbiteAdatte(p.v, p.k, p.t) || gruppi.empty())
        return std::nullopt;
    const int n = std::clamp(thread, 1, int(gruppi.size()));
    std::atomic<bool> fermo{false};
    std::atomic<int> prossimo{0};
    std::atomic<int> finiti{0};
    std::vector<std::optional<std::vector<std::vector<int>>>> esiti(gruppi.size());
    ParametriOrbite q = p;
    q.fermo = &fermo;
    std::vector<std::thread> fili;
    for (int j = 0; j < n; ++j)
        fili.emplace_back([&] {
            for (int g = prossimo++; g < int(gruppi.size()) && !fermo.load(); g = prossimo++) {
                ParametriOrbite r = q;
                r.seme = p.seme + 104729U * std::uint32_t(g);
                esiti[std::size_t(g)] = CoperturaPerOrbite(r, gruppi[std::size_t(g)]);
            }
            ++finiti;
        });
    const auto inizio = std::chrono::steady_clock::now();
    while (finiti.load() < n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double trascorsi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        if (!fermo.load() && ((ferma && ferma()) || (secondi > 0 && trascorsi >= secondi)))
            fermo = true;
    }
    for (std::thread &f : fili)
        f.join();
    std::optional<std::vector<std::vector<int>>> meglio;
    for (auto &e : esiti)
        if (e && (!meglio || e->size() < meglio->size()))
            meglio = std::move(e);
    return meglio;
}

std::optional<std::vector<std::vector<int>>> SistemaDiPartenza(const ParametriOrbite &p, int thread, double secondi,
                                                             const std::function<bool()> &ferma)
{
    std::optional<std::vector<std::vector<int>>> nota = costruzioneNota(p.v, p.k, p.t);
    if (nota && std::int64_t(nota->size()) <= LimiteSchoenheim(p.v, p.k, p.t))
        return nota;
    std::optional<std::vector<std::vector<int>>> orbite = RicercaPerOrbite(p, thread, secondi, ferma);
    if (orbite && (!nota || orbite->size() < nota->size()))
        return orbite;
    return nota;
}

} // namespace generatore
