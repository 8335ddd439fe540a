#include "generator/costruzioninote.h"

#include "generator/disegninoti.h"
#include "generator/rangotarget.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace generatore {

namespace {

// While a system is built its points are 0..v-1; the columns are sorted when handed on.
using Blocco = std::vector<int>;
using Blocchi = std::vector<Blocco>;

// Colex rank from 0 of the sorted points a[0..n-1] (from 0).
std::int64_t rango(const int *a, int n)
{
    static const TabellaBinomiali &binomiali = Binomiali();
    std::int64_t r = 0;
    for (int j = 0; j < n; ++j)
        r += binomiali[static_cast<std::size_t>(a[j])][static_cast<std::size_t>(j + 1)];
    return r;
}

// Calls f with the points (sorted) of every t-subset of the sorted block b.
template <typename F>
void perOgniSottoinsiemePunti(const Blocco &b, int t, F &&f)
{
    const int s = static_cast<int>(b.size());
    if (t > s)
        return;
    int indice[MaxTarget]{};
    int punti[MaxTarget]{};
    for (int j = 0; j < t; ++j)
        indice[j] = j;
    while (true) {
        for (int j = 0; j < t; ++j)
            punti[j] = b[static_cast<std::size_t>(indice[j])];
        f(static_cast<const int *>(punti));
        int j = t - 1;
        while (j >= 0 && indice[j] == s - t + j)
            --j;
        if (j < 0)
            return;
        ++indice[j];
        for (int i = j + 1; i < t; ++i)
            indice[i] = indice[i - 1] + 1;
    }
}

// Calls f with the rank of every t-subset of the sorted block b.
template <typename F>
void perOgniSottoinsieme(const Blocco &b, int t, F &&f)
{
    perOgniSottoinsiemePunti(b, t, [&](const int *punti) { f(rango(punti, t)); });
}

// Turns sets of at most k points that together hold every t-subset of 0..v-1 into columns of
// k points that still do, with as few columns as it can: short sets that fit in one merge;
// then a column goes whenever the t-subsets only it holds can be taken over by points added
// to short sets (each such subset by the short set that lacks fewest of its points); the
// short sets are filled up with points closing subsets held once; last, columns whose every
// subset is held twice go.
class Completamento
{
    // Host choices tried for one column before it is kept, and for all columns together.
    static constexpr int MaxTentativi = 64;
    static constexpr std::int64_t MaxTentativiTotali = 20'000;
    // Rounds over all columns.
    static constexpr int MaxGiri = 4;

public:
    // With a seed other than 0 the columns equally hard to remove are tried in a random order.
    Completamento(Blocchi insiemi, int v, int k, int t, std::uint32_t seme)
        : m_v(v), m_k(k), m_t(t), m_caso(seme), m_mescola(seme != 0)
    {
        for (Blocco &b : insiemi)
            std::sort(b.begin(), b.end());
        std::sort(insiemi.begin(), insiemi.end());
        insiemi.erase(std::unique(insiemi.begin(), insiemi.end()), insiemi.end());
        for (Blocco &b : insiemi)
            if (static_cast<int>(b.size()) >= t)
                m_blocchi.push_back(std::move(b));
        m_vivo.assign(m_blocchi.size(), 1);
        m_conta.assign(static_cast<std::size_t>(Binomiale(v, t)), 0);
        for (const Blocco &b : m_blocchi)
            conta(b, 1);
    }

    std::optional<Blocchi> esegui()
    {
        if (std::find(m_conta.begin(), m_conta.end(), 0) != m_conta.end())
            return std::nullopt;
        unisciCorti();
        indicizzaCorti();
        for (int giro = 0, cambiato = 1; cambiato && giro < MaxGiri && m_tentativiRimasti > 0; ++giro) {
            cambiato = 0;
            for (std::size_t b : ordinePerUnici())
                cambiato |= togli(b) ? 1 : 0;
        }
        riempiCorti();
        Blocchi r;
        for (std::size_t b = m_blocchi.size(); b-- > 0;) {
            if (!m_vivo[b])
                continue;
            if (quanteUniche(b) == 0) {
                conta(m_blocchi[b], -1);
                m_vivo[b] = 0;
            } else {
                r.push_back(m_blocchi[b]);
            }
        }
        return r;
    }

private:
    std::uint16_t &conteggio(const int *punti) { return m_conta[static_cast<std::size_t>(rango(punti, m_t))]; }

    void conta(const Blocco &b, int d)
    {
        perOgniSottoinsieme(b, m_t, [&](std::int64_t r) {
            auto &c = m_conta[static_cast<std::size_t>(r)];
            c = static_cast<std::uint16_t>(c + d);
        });
    }

    // Calls f with the points (sorted) of every t-subset of b + x that holds x (x not in b).
    template <typename F>
    void perOgniSottoinsiemeCon(const Blocco &b, int x, F &&f) const
    {
        const int u = m_t - 1;
        const int a = static_cast<int>(b.size());
        if (u > a)
            return;
        int indice[MaxTarget]{};
        int punti[MaxTarget]{};
        for (int j = 0; j < u; ++j)
            indice[j] = j;
        while (true) {
            int n = 0;
            bool messo = false;
            for (int j = 0; j < u; ++j) {
                const int y = b[static_cast<std::size_t>(indice[j])];
                if (!messo && x < y) {
                    punti[n++] = x;
                    messo = true;
                }
                punti[n++] = y;
            }
            if (!messo)
                punti[n++] = x;
            f(static_cast<const int *>(punti));
            int j = u - 1;
            while (j >= 0 && indice[j] == a - u + j)
                --j;
            if (j < 0)
                return;
            ++indice[j];
            for (int i = j + 1; i < u; ++i)
                indice[i] = indice[i - 1] + 1;
        }
    }

    void aggiungiPunto(std::size_t b, int x)
    {
        Blocco &s = m_blocchi[b];
        perOgniSottoinsiemeCon(s, x, [&](const int *p) { ++conteggio(p); });
        s.insert(std::upper_bound(s.begin(), s.end(), x), x);
    }

    void togliPunto(std::size_t b, int x)
    {
        Blocco &s = m_blocchi[b];
        s.erase(std::find(s.begin(), s.end(), x));
        perOgniSottoinsiemeCon(s, x, [&](const int *p) { --conteggio(p); });
    }

    [[nodiscard]] int liberi(std::size_t b) const { return m_k - static_cast<int>(m_blocchi[b].size()); }

    [[nodiscard]] std::int64_t quanteUniche(std::size_t b)
    {
        std::int64_t n = 0;
        perOgniSottoinsieme(m_blocchi[b], m_t, [&](std::int64_t r) { n += m_conta[static_cast<std::size_t>(r)] == 1; });
        return n;
    }

    // Two short sets whose union has at most k points become one.
    void unisciCorti()
    {
        using Maschera = std::array<std::uint64_t, 2>;
        std::vector<Maschera> maschere(m_blocchi.size(), Maschera{0, 0});
        for (std::size_t b = 0; b < m_blocchi.size(); ++b)
            for (int x : m_blocchi[b])
                maschere[b][static_cast<std::size_t>(x / 64)] |= std::uint64_t{1} << (x % 64);
        for (std::size_t a = 0; a < m_blocchi.size(); ++a)
            for (std::size_t b = a + 1; b < m_blocchi.size() && m_vivo[a] && liberi(a) > 0; ++b) {
                if (!m_vivo[b] || liberi(b) == 0)
                    continue;
                const Maschera u{maschere[a][0] | maschere[b][0], maschere[a][1] | maschere[b][1]};
                if (std::popcount(u[0]) + std::popcount(u[1]) > m_k)
                    continue;
                conta(m_blocchi[b], -1);
                m_vivo[b] = 0;
                for (int x : m_blocchi[b])
                    if (!std::binary_search(m_blocchi[a].begin(), m_blocchi[a].end(), x))
                        aggiungiPunto(a, x);
                maschere[a] = u;
            }
    }

    // Short sets by each (t-1)-subset of their points, and those with two free places or more.
    void indicizzaCorti()
    {
        for (std::size_t b = 0; b < m_blocchi.size(); ++b) {
            if (!m_vivo[b] || liberi(b) == 0)
                continue;
            perOgniSottoinsieme(m_blocchi[b], m_t - 1, [&](std::int64_t r) { m_indice[r].push_back(b); });
            if (liberi(b) >= 2)
                m_moltoCorti.push_back(b);
        }
    }

    std::vector<std::size_t> ordinePerUnici()
    {
        std::vector<std::pair<std::int64_t, std::size_t>> o;
        for (std::size_t b = 0; b < m_blocchi.size(); ++b)
            if (m_vivo[b])
                o.emplace_back(quanteUniche(b), b);
        if (m_mescola)
            std::shuffle(o.begin(), o.end(), m_caso);
        std::stable_sort(o.begin(), o.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
        std::vector<std::size_t> r;
        for (const auto &p : o)
            r.push_back(p.second);
        return r;
    }

    // The short sets other than `escluso` that can take in the points of T they lack, fewest
    // additions first, then fewest free places: index and points lacking.
    std::vector<std::pair<std::size_t, Blocco>> ospiti(const int *T, std::size_t escluso)
    {
        std::vector<std::pair<std::size_t, Blocco>> r;
        const auto prova = [&](std::size_t s) {
            if (s == escluso || !m_vivo[s] || liberi(s) == 0)
                return;
            Blocco manca;
            for (int j = 0; j < m_t; ++j)
                if (!std::binary_search(m_blocchi[s].begin(), m_blocchi[s].end(), T[j]))
                    manca.push_back(T[j]);
            if (!manca.empty() && static_cast<int>(manca.size()) <= liberi(s))
                r.emplace_back(s, std::move(manca));
        };
        int resto[MaxTarget]{};
        for (int salta = 0; salta < m_t; ++salta) {
            int n = 0;
            for (int j = 0; j < m_t; ++j)
                if (j != salta)
                    resto[n++] = T[j];
            const auto trovati = m_indice.find(rango(resto, m_t - 1));
            if (trovati != m_indice.end())
                for (std::size_t s : trovati->second)
                    prova(s);
        }
        if (r.empty())
            for (std::size_t s : m_moltoCorti)
                prova(s);
        std::sort(r.begin(), r.end(), [this](const auto &x, const auto &y) {
            return std::make_tuple(x.second.size(), liberi(x.first), x.first) <
                   std::make_tuple(y.second.size(), liberi(y.first), y.first);
        });
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }

    // Column b goes if short sets can take over the t-subsets only it holds (a depth-first
    // choice of the hosts, within a budget of tries); else nothing changes.
    bool togli(std::size_t b)
    {
        if (!m_vivo[b])
            return false;
        std::vector<Blocco> unici;
        const Blocco &punti = m_blocchi[b];
        perOgniSottoinsiemePunti(punti, m_t, [&](const int *T) {
            if (conteggio(T) == 1)
                unici.emplace_back(T, T + m_t);
        });
        int tentativi = static_cast<int>(std::min<std::int64_t>(MaxTentativi, m_tentativiRimasti));
        const int prima = tentativi;
        const bool preso = prendi(unici, 0, b, tentativi);
        m_tentativiRimasti -= prima - std::max(tentativi, 0);
        if (!preso)
            return false;
        conta(m_blocchi[b], -1);
        m_vivo[b] = 0;
        return true;
    }

    bool prendi(const std::vector<Blocco> &unici, std::size_t i, std::size_t b, int &tentativi)
    {
        if (i == unici.size())
            return true;
        if (conteggio(unici[i].data()) >= 2)
            return prendi(unici, i + 1, b, tentativi);
        for (const auto &[s, manca] : ospiti(unici[i].data(), b)) {
            if (--tentativi < 0)
                return false;
            for (int x : manca)
                aggiungiPunto(s, x);
            if (prendi(unici, i + 1, b, tentativi))
                return true;
            for (int x : manca)
                togliPunto(s, x);
        }
        return false;
    }

    // Every short set filled point by point with the point whose new subsets are held once by
    // most other columns (so that those columns may go), the lowest on a tie.
    void riempiCorti()
    {
        for (std::size_t b = 0; b < m_blocchi.size(); ++b) {
            while (m_vivo[b] && liberi(b) > 0) {
                int migliore = -1;
                std::int64_t punteggio = -1;
                for (int x = 0; x < m_v; ++x) {
                    if (std::binary_search(m_blocchi[b].begin(), m_blocchi[b].end(), x))
                        continue;
                    std::int64_t p = 0;
                    perOgniSottoinsiemeCon(m_blocchi[b], x, [&](const int *q) { p += conteggio(q) == 1; });
                    if (p > punteggio) {
                        punteggio = p;
                        migliore = x;
                    }
                }
                aggiungiPunto(b, migliore);
            }
        }
    }

    int m_v, m_k, m_t;
    Blocchi m_blocchi;
    std::vector<char> m_vivo;
    std::vector<std::uint16_t> m_conta;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_indice;
    std::vector<std::size_t> m_moltoCorti;
    std::int64_t m_tentativiRimasti = MaxTentativiTotali;
    std::mt19937 m_caso;
    bool m_mescola;
};

// The smallest of a few completions (the plain order, then random orders when the t-subsets
// in the sets are few).
std::optional<Blocchi> completa(const Blocchi &insiemi, int v, int k, int t)
{
    constexpr std::int64_t MaxSottoinsiemiPerProve = 20'000;
    constexpr std::uint32_t Prove = 4;
    const bool poche = static_cast<std::int64_t>(insiemi.size()) * Binomiale(k, t) <= MaxSottoinsiemiPerProve;
    std::optional<Blocchi> r;
    for (std::uint32_t seme = 0; seme < (poche ? Prove : 1); ++seme) {
        std::optional<Blocchi> c = Completamento(insiemi, v, k, t, seme).esegui();
        if (c && (!r || c->size() < r->size()))
            r = std::move(c);
    }
    return r;
}

// The covering of 0..v-1 left by a design on 0..w-1 once the points `via` go (the others
// renumbered in order): each block loses them and is completed again.
std::optional<Blocchi> restringi(const Blocchi &disegno, int w, const std::vector<int> &via, int k, int t)
{
    std::vector<int> nuovo(static_cast<std::size_t>(w), -1);
    int v = 0;
    for (int x = 0; x < w; ++x)
        if (std::find(via.begin(), via.end(), x) == via.end())
            nuovo[static_cast<std::size_t>(x)] = v++;
    Blocchi insiemi;
    for (const Blocco &b : disegno) {
        Blocco c;
        for (int x : b)
            if (nuovo[static_cast<std::size_t>(x)] >= 0)
                c.push_back(nuovo[static_cast<std::size_t>(x)]);
        insiemi.push_back(std::move(c));
    }
    return completa(insiemi, v, k, t);
}


// Most points taken from a design or added to a smaller system, and how far above the lower
// bound a result may stay.
constexpr int MaxTolti = 6;
constexpr int MaxAggiunti = 6;
// Fewer with long columns of large guarantee (C(k, t) above 20), where each step costs more.
constexpr int MaxAggiuntiLunghe = 2;
constexpr double MaxSopraLimite = 1.3;
// A large system from the catalogue this close to the bound is not worth the additions' time.
constexpr double MaxSopraLimiteSenzaAggiunte = 1.02;
constexpr double MinColonneSenzaAggiunte = 2000;
// Designs for a larger guarantee used only when they have at most so many columns.
constexpr std::int64_t MaxColonneGaranziaMaggiore = 2000;
constexpr std::int64_t MaxSottoinsiemi = 4'000'000;

// Columns of k points holding every point of 0..v-1: consecutive runs, the last one filled up
// with the lowest points it lacks.
Blocchi partizione(int v, int k)
{
    Blocchi r;
    for (int inizio = 0; inizio < v; inizio += k) {
        Blocco b;
        for (int x = inizio; x < std::min(v, inizio + k); ++x)
            b.push_back(x);
        for (int x = 0; static_cast<int>(b.size()) < k; ++x)
            if (x < inizio)
                b.push_back(x);
        std::sort(b.begin(), b.end());
        r.push_back(std::move(b));
    }
    return r;
}

// The systems found so far (by case and additions still allowed) and the designs built.
class Costruttore
{
public:
    // The smallest system for the case that the catalogue gives by deleting points from a
    // design, or by adding point v - 1 to a system on v - 1 points: its columns, and the
    // point joined to the columns of a system C(v - 1, k - 1, t - 1).
    std::optional<Blocchi> migliore(int v, int k, int t, int aggiunte)
    {
        const std::vector<Blocchi> &c = candidati(v, k, t, aggiunte);
        if (c.empty())
            return std::nullopt;
        return *std::min_element(c.begin(), c.end(),
                                 [](const Blocchi &x, const Blocchi &y) { return x.size() < y.size(); });
    }

private:
    std::optional<Blocchi> daCatalogo(int v, int k, int t)
    {
        std::optional<Blocchi> r;
        const std::vector<DisegnoNoto> &voci = DisegniNoti();
        for (std::size_t i = 0; i < voci.size(); ++i) {
            const DisegnoNoto &d = voci[i];
            if (d.k != k || d.t < t || d.v < v || d.v - v > MaxTolti)
                continue;
            // A large design for a larger guarantee has far too many columns for a smaller one.
            if (d.t > t && Binomiale(d.v, d.t) / Binomiale(d.k, d.t) > MaxColonneGaranziaMaggiore)
                continue;
            auto costruito = m_disegni.find(i);
            if (costruito == m_disegni.end())
                costruito = m_disegni.emplace(i, d.costruisci()).first;
            const Blocchi &disegno = costruito->second;
            if (disegno.empty())
                continue;
            const int tolti = d.v - v;
            std::vector<std::vector<int>> scelte;
            std::vector<int> ultimi;
            for (int x = v; x < d.v; ++x)
                ultimi.push_back(x);
            scelte.push_back(ultimi);
            if (tolti >= 2 && tolti <= k)
                scelte.emplace_back(disegno[0].begin(), disegno[0].begin() + tolti);
            for (const auto &via : scelte) {
                std::optional<Blocchi> c = restringi(disegno, d.v, via, k, t);
                if (c && (!r || c->size() < r->size()))
                    r = std::move(c);
            }
        }
        return r;
    }

    // The system from the catalogue and the smallest made by adding a point (from each system
    // kept for the smaller cases: the smallest is not always the one that extends best).
    const std::vector<Blocchi> &candidati(int v, int k, int t, int aggiunte)
    {
        const auto chiave = std::make_tuple(v, k, t, aggiunte);
        const auto trovato = m_fatti.find(chiave);
        if (trovato != m_fatti.end())
            return trovato->second;
        std::vector<Blocchi> r;
        if (t >= 1 && t <= k && k < v && Binomiale(v, t) <= MaxSottoinsiemi) {
            if (t == 1) {
                r.push_back(partizione(v, k));
            } else {
                std::optional<Blocchi> c = daCatalogo(v, k, t);
                const auto limite = static_cast<double>(LimiteSchoenheim(v, k, t));
                const auto colonne = c ? static_cast<double>(c->size()) : 0.0;
                const bool buono = c && (colonne == limite || (colonne >= MinColonneSenzaAggiunte &&
                                                               colonne <= MaxSopraLimiteSenzaAggiunte * limite));
                if (c)
                    r.push_back(std::move(*c));
                if (aggiunte > 0 && !buono) {
                    c = conUnPunto(v, k, t, aggiunte - 1);
                    if (c)
                        r.push_back(std::move(*c));
                }
            }
        }
        return m_fatti.emplace(chiave, std::move(r)).first->second;
    }

    std::optional<Blocchi> conUnPunto(int v, int k, int t, int aggiunte)
    {
        std::optional<Blocchi> r;
        const std::vector<Blocchi> senza = candidati(v - 1, k, t, aggiunte);
        if (senza.empty())
            return r;
        const std::vector<Blocchi> conPunto = candidati(v - 1, k - 1, t - 1, aggiunte);
        for (const Blocchi &s : senza)
            for (const Blocchi &p : conPunto) {
                Blocchi u = s;
                for (Blocco b : p) {
                    b.push_back(v - 1);
                    u.push_back(std::move(b));
                }
                std::optional<Blocchi> c = Completamento(std::move(u), v, k, t, 0).esegui();
                if (c && (!r || c->size() < r->size()))
                    r = std::move(c);
            }
        return r;
    }

    std::map<std::tuple<int, int, int, int>, std::vector<Blocchi>> m_fatti;
    std::map<std::size_t, Blocchi> m_disegni;
};

std::optional<Blocchi> calcola(Costruttore &costruttore, int v, int k, int t)
{
    std::optional<Blocchi> r = costruttore.migliore(v, k, t, Binomiale(k, t) <= 20 ? MaxAggiunti : MaxAggiuntiLunghe);
    if (!r || static_cast<double>(r->size()) > MaxSopraLimite * static_cast<double>(LimiteSchoenheim(v, k, t)))
        return std::nullopt;
    for (Blocco &b : *r) {
        std::sort(b.begin(), b.end());
        for (int &x : b)
            ++x;
    }
    std::sort(r->begin(), r->end());
    return r;
}

} // namespace

std::optional<std::vector<std::vector<int>>> costruzioneNota(int v, int k, int t)
{
    if (t < 1 || t > k || k >= v || v > MaxPosizioni || k > MaxTarget || Binomiale(v, t) > MaxSottoinsiemi)
        return std::nullopt;
    static std::mutex guardia;
    static std::map<std::tuple<int, int, int>, std::optional<Blocchi>> fatti;
    static Costruttore costruttore;
    const std::lock_guard<std::mutex> blocco(guardia);
    const auto chiave = std::make_tuple(v, k, t);
    const auto trovato = fatti.find(chiave);
    if (trovato != fatti.end())
        return trovato->second;
    return fatti.emplace(chiave, calcola(costruttore, v, k, t)).first->second;
}

std::int64_t LimiteSchoenheim(int v, int k, int t)
{
    std::int64_t l = 1;
    for (int j = t - 1; j >= 0; --j)
        l = (l * (v - j) + (k - j) - 1) / (k - j);
    return l;
}

} // namespace generatore
