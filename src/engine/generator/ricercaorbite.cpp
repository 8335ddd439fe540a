#include "generator/ricercaorbite.h"

#include "generator/costruzioninote.h"
#include "generator/coperturarapida.h"
#include "generator/fontecasuale.h"
#include "generator/gruppiorbite.h"
#include "generator/rangotarget.h"

#include "core/combinatoria.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <limits>
#include <map>
#include <new>
#include <set>
#include <thread>

namespace generatore {

namespace orbite {

// Share of a timed search given to every group in turn; the best groups, this many per thread,
// share the rest. A short first run ranks the groups roughly (the best group of C(25,6,4) shows
// anything from 1155 to 1211 columns in under a second, about 1020 in two): the finals take
// many groups, in few rounds.
constexpr double QuotaPrimoGiro = 0.4;
constexpr int GruppiPerThread = 4;
// Rounds of the best groups, each with seeds of its own.
constexpr int GiriFinali = 2;
// Largest pool: sets are 64-bit masks and the next set of the same size is taken by adding.
constexpr int MaxNumeri = 62;
// Largest count of k-sets (one bit each) and of t-sets (an orbit number each) the tables take.
constexpr std::int64_t MaxBlocchi = 8000000;
constexpr std::int64_t MaxInsiemiT = 2000000;
// Largest count of links of a k-set to its t-subsets (the group's orbits take a share of them,
// twice: from the columns' side and from the targets').
constexpr std::int64_t MaxLegami = 80000000;

using Maschera = std::uint64_t;

// The elements of a group as maps of masks, one byte of the mask at a time.
class Gruppo
{
public:
    Gruppo(int v, const GruppoPermutazioni &g)
    {
        const std::vector<std::vector<int>> elementi
            = ElementiDelGruppo(v, g.generatori, std::size_t(OrdineMassimoGruppo));
        m_tab.resize(elementi.size());
        for (std::size_t e = 0; e < elementi.size(); ++e)
            for (int b = 0; b < 8; ++b)
                for (int val = 0; val < 256; ++val) {
                    Maschera m = 0;
                    for (int j = 0; j < 8; ++j)
                        if ((val >> j) & 1) {
                            const int p = b * 8 + j;
                            if (p < v)
                                m |= Maschera{1} << elementi[e][std::size_t(p)];
                        }
                    m_tab[e][std::size_t(b)][std::size_t(val)] = m;
                }
    }
    [[nodiscard]] int ordine() const { return int(m_tab.size()); }
    [[nodiscard]] Maschera operator()(int e, Maschera m) const
    {
        Maschera r = 0;
        for (std::size_t b = 0; m != 0; ++b, m >>= 8)
            r |= m_tab[std::size_t(e)][b][m & 255U];
        return r;
    }

private:
    std::vector<std::array<std::array<Maschera, 256>, 8>> m_tab;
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

// The orbits of the r-sets under the group: calls f(representative, images) for each, the
// representative being the smallest mask of its orbit and `images` its distinct masks; false
// when stopped.
template <typename F>
bool Orbite(int v, int r, const Gruppo &gruppo, const std::atomic<bool> *fermo, F &&f)
{
    const std::int64_t totale = Binomiale(v, r);
    std::vector<std::uint64_t> visto(std::size_t(totale / 64 + 1), 0);
    std::vector<Maschera> immagini;
    Maschera m = (Maschera{1} << r) - 1;
    for (std::int64_t rango = 0; rango < totale; ++rango, m = Successiva(m)) {
        if ((rango & 0xFFFF) == 0 && fermo && fermo->load(std::memory_order_relaxed))
            return false;
        if ((visto[std::size_t(rango >> 6)] >> (rango & 63)) & 1U)
            continue;
        immagini.clear();
        for (int e = 0; e < gruppo.ordine(); ++e) {
            const Maschera x = gruppo(e, m);
            const std::int64_t ri = Rango(x);
            std::uint64_t &parola = visto[std::size_t(ri >> 6)];
            if ((parola >> (ri & 63)) & 1U)
                continue;
            parola |= std::uint64_t{1} << (ri & 63);
            immagini.push_back(x);
        }
        f(m, immagini);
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
    std::vector<int> pesoTarget; // t-sets in each target orbit
    std::vector<std::int64_t> inizioTarget;
    std::vector<std::int32_t> candidati;
    [[nodiscard]] int numCandidati() const { return int(rappresentante.size()); }
    [[nodiscard]] int numTarget() const { return int(pesoTarget.size()); }
};

bool CostruisciTavole(Tavole &tv, const Gruppo &gruppo, const std::atomic<bool> *fermo)
{
    std::vector<std::int32_t> orbitaDi(std::size_t(Binomiale(tv.v, tv.t)), 0);
    const bool fatto = Orbite(tv.v, tv.t, gruppo, fermo, [&](Maschera, const std::vector<Maschera> &immagini) {
        const auto id = std::int32_t(tv.numTarget());
        tv.pesoTarget.push_back(int(immagini.size()));
        for (const Maschera x : immagini)
            orbitaDi[std::size_t(Rango(x))] = id;
    });
    if (!fatto)
        return false;
    const TabellaBinomiali &c = Binomiali();
    tv.inizio.push_back(0);
    int pos[64];
    int sel[64];
    std::vector<std::int32_t> propri;
    const bool fatti = Orbite(tv.v, tv.k, gruppo, fermo, [&](Maschera m, const std::vector<Maschera> &immagini) {
        const int dim = int(immagini.size());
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

// The local search over the orbits. Each target orbit has a weight (1 at the start, one more
// at every move it stays uncovered) and each candidate a score: for a chosen orbit, minus the
// weight of the targets it alone holds; for the others, the weight of the uncovered targets it
// holds. The chosen orbit holding a target alone is found from the exclusive or of the chosen
// orbits holding it. The weights of the uncovered targets grow with the count of moves, so
// none is touched at a move: an uncovered target keeps the weight it had and the move it was
// left uncovered at, and a candidate the sum of (weight - that move) over its uncovered targets
// and their count, its score being the sum plus the count times the moves made.
class RicercaPesata
{
public:
    RicercaPesata(const Tavole &tv, std::uint32_t seme)
        : m_tv(tv), m_caso(seme), m_peso(std::size_t(tv.numTarget()), 1), m_scopertoDa(std::size_t(tv.numTarget()), 0),
          m_conta(std::size_t(tv.numTarget()), 0), m_xor(std::size_t(tv.numTarget()), 0),
          m_punti(std::size_t(tv.numCandidati()), 0), m_quanti(std::size_t(tv.numCandidati()), 0),
          m_eta(std::size_t(tv.numCandidati()), 0)
    {
        m_scoperti.dimensiona(tv.numTarget());
        m_scelti.dimensiona(tv.numCandidati());
        for (int x = 0; x < tv.numTarget(); ++x) {
            m_scoperti.metti(x);
            cambiaCandidati(x, 1, 1);
        }
    }

    // Largest weight per column first, until every target is held; false when stopped.
    bool avvia(const std::atomic<bool> *fermo)
    {
        while (!m_scoperti.empty()) {
            if (fermo && fermo->load(std::memory_order_relaxed))
                return false;
            int meglio = -1;
            for (int b = 0; b < m_tv.numCandidati(); ++b)
                if (!m_scelti.contiene(b) && punti(b) > 0 && (meglio < 0 || preferito(b, meglio)))
                    meglio = b;
            if (meglio < 0)
                return false;
            aggiungi(meglio);
        }
        salvaRecord();
        return true;
    }

    // Moves until a system of at most `obiettivo` columns (or Schönheim's `limite`) is found, the
    // moves are spent, the time is over or `fermo` is raised.
    void cerca(std::int64_t obiettivo, std::int64_t limite, std::int64_t mosse, double secondi,
               const std::atomic<bool> *fermo)
    {
        const auto inizio = std::chrono::steady_clock::now();
        int ultimoEntrato = -1;
        for (std::int64_t mossa = 1; mossa <= mosse && m_colonneRecord > std::max(obiettivo, limite); ++mossa) {
            if ((mossa & 255) == 0) {
                if (fermo && fermo->load(std::memory_order_relaxed))
                    return;
                if (secondi > 0
                    && std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count() >= secondi)
                    return;
            }
            if (m_scoperti.empty()) {
                if (m_colonne < m_colonneRecord)
                    salvaRecord();
                // Orbits leave until the system is below the record (their age kept).
                while (!m_scelti.empty() && (m_colonne >= m_colonneRecord || m_scoperti.empty()))
                    togli(menoUtile(-1));
                continue;
            }
            const int esce = menoUtile(ultimoEntrato);
            if (esce >= 0) {
                togli(esce);
                m_eta[std::size_t(esce)] = mossa;
            }
            while (!m_scoperti.empty()) {
                const int entra = entrante();
                if (entra >= 0) {
                    aggiungi(entra);
                    m_eta[std::size_t(entra)] = mossa;
                    ultimoEntrato = entra;
                    break;
                }
                // No orbit fits in the columns left: one more leaves.
                if (m_scelti.empty())
                    return;
                const int altra = menoUtile(-1);
                togli(altra);
                m_eta[std::size_t(altra)] = mossa;
            }
            ++m_mosse; // every uncovered target gains one
        }
    }

    [[nodiscard]] const std::vector<int> &record() const { return m_record; }
    [[nodiscard]] std::int64_t colonneRecord() const { return m_colonneRecord; }

private:
    // b before c: more score per column (compared without division), then the longer unmoved.
    [[nodiscard]] bool preferito(int b, int c) const
    {
        const std::int64_t pb = punti(b) * m_tv.dimensione[std::size_t(c)];
        const std::int64_t pc = punti(c) * m_tv.dimensione[std::size_t(b)];
        return pb > pc || (pb == pc && m_eta[std::size_t(b)] < m_eta[std::size_t(c)]);
    }

    // The chosen orbit whose leaving costs least per column, other than `tranne`; -1 when none.
    [[nodiscard]] int menoUtile(int tranne) const
    {
        int meglio = -1;
        for (const int b : m_scelti.elementi())
            if (b != tranne && (meglio < 0 || preferito(b, meglio)))
                meglio = b;
        return meglio;
    }

    // Of the orbits holding an uncovered target drawn at random, the one of most weight per
    // column that keeps the system below the record; -1 when none fits.
    [[nodiscard]] int entrante()
    {
        const auto x = int(m_scoperti.aCaso(m_caso));
        int meglio = -1;
        for (std::int64_t j = m_tv.inizioTarget[std::size_t(x)]; j < m_tv.inizioTarget[std::size_t(x) + 1]; ++j) {
            const int b = m_tv.candidati[std::size_t(j)];
            if (m_colonne + m_tv.dimensione[std::size_t(b)] >= m_colonneRecord)
                continue;
            if (meglio < 0 || preferito(b, meglio))
                meglio = b;
        }
        return meglio;
    }

    void aggiungi(int b)
    {
        m_scelti.metti(b);
        m_colonne += m_tv.dimensione[std::size_t(b)];
        for (std::int64_t j = m_tv.inizio[std::size_t(b)]; j < m_tv.inizio[std::size_t(b) + 1]; ++j) {
            const int x = m_tv.bersagli[std::size_t(j)];
            const int prima = m_conta[std::size_t(x)]++;
            if (prima == 0) {
                m_scoperti.togli(x);
                const std::int64_t w = m_peso[std::size_t(x)] + m_mosse - m_scopertoDa[std::size_t(x)]; // its weight now
                cambiaCandidati(x, m_scopertoDa[std::size_t(x)] - m_peso[std::size_t(x)], -1);
                m_peso[std::size_t(x)] = w;
                m_punti[std::size_t(b)] -= w; // from the weight it would bring to the weight it alone holds
            } else if (prima == 1) {
                const std::int64_t w = m_peso[std::size_t(x)];
                m_punti[std::size_t(m_xor[std::size_t(x)])] += w;
            }
            m_xor[std::size_t(x)] ^= b;
        }
    }

    void togli(int b)
    {
        m_scelti.togli(b);
        m_colonne -= m_tv.dimensione[std::size_t(b)];
        for (std::int64_t j = m_tv.inizio[std::size_t(b)]; j < m_tv.inizio[std::size_t(b) + 1]; ++j) {
            const int x = m_tv.bersagli[std::size_t(j)];
            const std::int64_t w = m_peso[std::size_t(x)];
            m_xor[std::size_t(x)] ^= b;
            const int dopo = --m_conta[std::size_t(x)];
            if (dopo == 0) {
                m_scoperti.metti(x);
                m_scopertoDa[std::size_t(x)] = m_mosse;
                cambiaCandidati(x, w - m_mosse, 1);
                m_punti[std::size_t(b)] += w;
            } else if (dopo == 1) {
                m_punti[std::size_t(m_xor[std::size_t(x)])] -= w;
            }
        }
    }

    // The score of candidate b.
    [[nodiscard]] std::int64_t punti(int b) const
    {
        return m_punti[std::size_t(b)] + m_mosse * m_quanti[std::size_t(b)];
    }

    // Every candidate holding target x gains `d` in its sum and `n` in its count of uncovered
    // targets (b itself included: the callers correct it).
    void cambiaCandidati(int x, std::int64_t d, int n)
    {
        for (std::int64_t j = m_tv.inizioTarget[std::size_t(x)]; j < m_tv.inizioTarget[std::size_t(x) + 1]; ++j) {
            const auto c = std::size_t(m_tv.candidati[std::size_t(j)]);
            m_punti[c] += d;
            m_quanti[c] += n;
        }
    }

    void salvaRecord()
    {
        m_record = m_scelti.elementi();
        m_colonneRecord = m_colonne;
    }

    const Tavole &m_tv;
    FonteCasuale m_caso;
    std::vector<std::int64_t> m_peso; // of a covered target its weight; of an uncovered one, the weight it had when left uncovered
    std::vector<std::int64_t> m_scopertoDa; // the move an uncovered target was left uncovered at
    std::int64_t m_mosse = 0;
    std::vector<int> m_conta;
    std::vector<int> m_xor;
    ricottura::ElencoCorti<int> m_scoperti; // the target orbits no chosen orbit holds
    std::vector<std::int64_t> m_punti; // the sum above, or the score of a chosen orbit
    std::vector<std::int32_t> m_quanti; // uncovered targets held, 0 for a chosen orbit
    std::vector<std::int64_t> m_eta;
    ricottura::ElencoCorti<int> m_scelti; // the chosen orbits
    std::int64_t m_colonne = 0;
    std::vector<int> m_record;
    std::int64_t m_colonneRecord = 0;
};

// Branch and bound over the orbits, when the target orbits are few: the uncovered target held by
// fewest orbits small enough to stay below the record is taken, and each of those orbits in turn (fewest
// columns per target held first); a branch ends when its columns plus the uncovered targets
// times the fewest columns per target of any orbit reach the record. A system found lowers the
// record, and the search goes on below it.
class RicercaEsatta
{
public:
    static constexpr int MaxTarget = 256;
    using Insieme = std::array<std::uint64_t, MaxTarget / 64>;

    explicit RicercaEsatta(const Tavole &tv) : m_tv(tv), m_insiemi(std::size_t(tv.numCandidati()), Insieme{})
    {
        std::vector<double> perTarget(std::size_t(tv.numCandidati()), 0);
        for (int b = 0; b < tv.numCandidati(); ++b) {
            const std::int64_t n = tv.inizio[std::size_t(b) + 1] - tv.inizio[std::size_t(b)];
            for (std::int64_t j = tv.inizio[std::size_t(b)]; j < tv.inizio[std::size_t(b) + 1]; ++j) {
                const int x = tv.bersagli[std::size_t(j)];
                m_insiemi[std::size_t(b)][std::size_t(x / 64)] |= std::uint64_t{1} << (x % 64);
            }
            perTarget[std::size_t(b)] = double(tv.dimensione[std::size_t(b)]) / double(std::max<std::int64_t>(1, n));
            m_minimoPerTarget = std::min(m_minimoPerTarget, perTarget[std::size_t(b)]);
        }
        for (int x = 0; x < tv.numTarget(); ++x) {
            std::vector<int> c(tv.candidati.begin() + tv.inizioTarget[std::size_t(x)],
                               tv.candidati.begin() + tv.inizioTarget[std::size_t(x) + 1]);
            std::stable_sort(c.begin(), c.end(),
                             [&](int a, int b) { return perTarget[std::size_t(a)] < perTarget[std::size_t(b)]; });
            std::map<int, int> conta;
            for (const int b : c)
                ++conta[tv.dimensione[std::size_t(b)]];
            m_perDimensione.emplace_back(conta.begin(), conta.end());
            m_ordinati.push_back(std::move(c));
        }
    }

    [[nodiscard]] static bool adatta(const Tavole &tv) { return tv.numTarget() <= MaxTarget; }

    // Systems below `colonneRecord` columns: each one found becomes `record`. Ends when the tree
    // is searched, a system meets `limite`, or after `nodi` nodes, `secondi` (0: no limit) or when
    // `fermo` is raised.
    void cerca(std::vector<int> &record, std::int64_t &colonneRecord, std::int64_t limite, std::int64_t nodi,
               double secondi, const std::atomic<bool> *fermo)
    {
        m_record = &record;
        m_colonneRecord = &colonneRecord;
        m_limite = limite;
        m_nodiMassimi = nodi;
        m_secondi = secondi;
        m_fermo = fermo;
        m_inizio = std::chrono::steady_clock::now();
        m_nodi = 0;
        m_pila.clear();
        ramo(Insieme{}, m_tv.numTarget(), 0);
    }

private:
    [[nodiscard]] bool basta()
    {
        if (++m_nodi > m_nodiMassimi)
            return true;
        if ((m_nodi & 1023) != 0)
            return false;
        if (m_fermo && m_fermo->load(std::memory_order_relaxed))
            return true;
        return m_secondi > 0
               && std::chrono::duration<double>(std::chrono::steady_clock::now() - m_inizio).count() >= m_secondi;
    }

    [[nodiscard]] static bool contiene(const Insieme &s, int x) { return (s[std::size_t(x / 64)] >> (x % 64)) & 1U; }

    // True when `colonne` plus the fewest columns that can hold `scoperti` more targets stays
    // below the record.
    [[nodiscard]] bool promette(std::int64_t colonne, int scoperti) const
    {
        return double(colonne) + double(scoperti) * m_minimoPerTarget <= double(*m_colonneRecord - 1) + 1e-9;
    }

    // False when the search must end.
    bool ramo(const Insieme &coperti, int scoperti, std::int64_t colonne)
    {
        if (basta())
            return false;
        const std::int64_t massimo = *m_colonneRecord - 1;
        if (scoperti == 0) {
            *m_record = m_pila;
            *m_colonneRecord = colonne;
            return colonne > m_limite;
        }
        if (!promette(colonne, scoperti))
            return true;
        int scelto = -1, possibili = 0;
        for (int x = 0; x < m_tv.numTarget(); ++x) {
            if (contiene(coperti, x))
                continue;
            int n = 0;
            for (const auto &[dimensione, quanti] : m_perDimensione[std::size_t(x)])
                if (colonne + dimensione <= massimo)
                    n += quanti;
            if (n == 0)
                return true;
            if (scelto < 0 || n < possibili) {
                scelto = x;
                possibili = n;
            }
        }
        for (const int b : m_ordinati[std::size_t(scelto)]) {
            if (colonne + m_tv.dimensione[std::size_t(b)] > *m_colonneRecord - 1)
                continue;
            Insieme nuovo = coperti;
            int restano = 0;
            for (std::size_t w = 0; w < nuovo.size(); ++w) {
                nuovo[w] |= m_insiemi[std::size_t(b)][w];
                restano += std::popcount(nuovo[w]);
            }
            const std::int64_t dopo = colonne + m_tv.dimensione[std::size_t(b)];
            const int scopertiDopo = m_tv.numTarget() - restano;
            if (scopertiDopo > 0 && !promette(dopo, scopertiDopo))
                continue;
            m_pila.push_back(b);
            const bool avanti = ramo(nuovo, scopertiDopo, dopo);
            m_pila.pop_back();
            if (!avanti)
                return false;
        }
        return true;
    }

    const Tavole &m_tv;
    std::vector<Insieme> m_insiemi;
    std::vector<std::vector<int>> m_ordinati;
    // For each target, how many orbits of each size hold it.
    std::vector<std::vector<std::pair<int, int>>> m_perDimensione;
    double m_minimoPerTarget = 1e18;
    std::vector<int> *m_record = nullptr;
    std::int64_t *m_colonneRecord = nullptr;
    std::int64_t m_limite = 0;
    std::int64_t m_nodiMassimi = 0;
    double m_secondi = 0;
    const std::atomic<bool> *m_fermo = nullptr;
    std::chrono::steady_clock::time_point m_inizio;
    std::int64_t m_nodi = 0;
    std::vector<int> m_pila;
};

// The columns of the chosen orbits, numbers 1..v sorted, in lexicographic order.
std::vector<std::vector<int>> Colonne(const Tavole &tv, const std::vector<int> &scelti, const Gruppo &gruppo)
{
    std::set<Maschera> maschere;
    for (const int b : scelti)
        for (int e = 0; e < gruppo.ordine(); ++e)
            maschere.insert(gruppo(e, tv.rappresentante[std::size_t(b)]));
    std::vector<std::vector<int>> colonne;
    for (const Maschera m : maschere) {
        std::vector<int> c;
        for (Maschera y = m; y != 0; y &= y - 1)
            c.push_back(std::countr_zero(y) + 1);
        colonne.push_back(std::move(c));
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

bool OrbiteAdatte(int v, int k, int t)
{
    return v >= 4 && v <= orbite::MaxNumeri && t >= 1 && t < k && k < v && k <= MaxTarget
           && Binomiale(v, k) <= orbite::MaxBlocchi && Binomiale(v, t) <= orbite::MaxInsiemiT
           && double(Binomiale(v, k)) * double(Binomiale(k, t)) <= double(orbite::MaxLegami);
}

std::optional<std::vector<std::vector<int>>> CoperturaPerOrbite(const ParametriOrbite &p,
                                                                 const GruppoPermutazioni &gruppo)
{
    using namespace orbite;
    if (!OrbiteAdatte(p.v, p.k, p.t) || gruppo.generatori.empty())
        return std::nullopt;
    for (const std::vector<int> &gen : gruppo.generatori) {
        std::vector<int> ordinata = gen;
        std::sort(ordinata.begin(), ordinata.end());
        for (int x = 0; x < p.v; ++x)
            if (int(ordinata.size()) != p.v || ordinata[std::size_t(x)] != x)
                return std::nullopt;
    }
    try {
        const Gruppo g(p.v, gruppo);
        if (g.ordine() > OrdineMassimoGruppo)
            return std::nullopt;
        Tavole tv;
        tv.v = p.v;
        tv.k = p.k;
        tv.t = p.t;
        if (!CostruisciTavole(tv, g, p.fermo))
            return std::nullopt;
        RicercaPesata ricerca(tv, p.seme);
        if (!ricerca.avvia(p.fermo))
            return std::nullopt;
        // Below Schönheim's bound no system exists: the searches stop there. With few target
        // orbits the local search has half the time and the branch and bound goes on from its
        // record.
        const std::int64_t limite = LimiteSchoenheim(p.v, p.k, p.t);
        const bool esatta = RicercaEsatta::adatta(tv);
        ricerca.cerca(0, limite, p.mosse, esatta ? p.secondi / 2 : p.secondi, p.fermo);
        std::vector<int> record = ricerca.record();
        std::int64_t colonneRecord = ricerca.colonneRecord();
        if (esatta && colonneRecord > limite && !(p.fermo && p.fermo->load()))
            RicercaEsatta(tv).cerca(record, colonneRecord, limite, p.mosse, p.secondi / 2, p.fermo);
        std::vector<std::vector<int>> colonne = Colonne(tv, record, g);
        // A system short of a target is a fault, never a result.
        if (!CopreTutto(colonne, p.v, p.k, p.t))
            return std::nullopt;
        return colonne;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

namespace orbite {

// The systems found, smallest first (in the order of the groups among equals).
std::vector<std::vector<std::vector<int>>> InOrdine(std::vector<std::optional<std::vector<std::vector<int>>>> &esiti)
{
    std::vector<std::vector<std::vector<int>>> sistemi;
    for (auto &e : esiti)
        if (e)
            sistemi.push_back(std::move(*e));
    std::stable_sort(sistemi.begin(), sistemi.end(), [](const auto &a, const auto &b) { return a.size() < b.size(); });
    return sistemi;
}

// Whether the system of group g is no larger than that of any group of `ordine`.
bool IlMinore(const std::vector<std::optional<std::vector<std::vector<int>>>> &esiti, const std::vector<int> &ordine,
              int g)
{
    return std::none_of(ordine.begin(), ordine.end(), [&](int h) {
        return esiti[std::size_t(h)] && esiti[std::size_t(h)]->size() < esiti[std::size_t(g)]->size();
    });
}

// The groups `indici` on `thread` threads, each thread taking the next one, each search with the
// parameters `q` and a seed of its own; sets `fermo` when `ferma` answers true, `scadenza` has
// passed or a system meets `limite` columns. Each system is handed to `trovato` (when given) from
// the calling thread as soon as its group ends. The systems found, by index.
std::vector<std::optional<std::vector<std::vector<int>>>>
GiroDiGruppi(const std::vector<GruppoPermutazioni> &gruppi, const std::vector<int> &indici, const ParametriOrbite &q,
             int thread, std::chrono::steady_clock::time_point scadenza, bool conScadenza,
             const std::function<bool()> &ferma, const SistemaTrovato &trovato,
             std::atomic<bool> &fermo)
{
    const std::int64_t limite = LimiteSchoenheim(q.v, q.k, q.t);
    std::vector<std::optional<std::vector<std::vector<int>>>> esiti(gruppi.size());
    const int n = std::clamp(thread, 1, std::max(1, int(indici.size())));
    std::atomic<int> prossimo{0};
    std::atomic<int> finiti{0};
    std::atomic<bool> minimo{false};
    // 1 when a group has ended, 2 once its system has been handed over.
    std::vector<std::atomic<char>> finito(gruppi.size());
    const auto consegna = [&] {
        for (const int g : indici)
            if (finito[std::size_t(g)].load(std::memory_order_acquire) == 1) {
                finito[std::size_t(g)] = 2;
                if (trovato && esiti[std::size_t(g)])
                    trovato(*esiti[std::size_t(g)]);
            }
    };
    std::vector<std::thread> fili;
    for (int j = 0; j < n; ++j)
        fili.emplace_back([&] {
            for (int i = prossimo++; i < int(indici.size()) && !fermo.load(); i = prossimo++) {
                const int g = indici[std::size_t(i)];
                ParametriOrbite r = q;
                r.fermo = &fermo;
                r.seme = q.seme + 104729U * std::uint32_t(g);
                esiti[std::size_t(g)] = CoperturaPerOrbite(r, gruppi[std::size_t(g)]);
                if (esiti[std::size_t(g)] && std::int64_t(esiti[std::size_t(g)]->size()) <= limite)
                    minimo = true;
                finito[std::size_t(g)].store(1, std::memory_order_release);
            }
            ++finiti;
        });
    while (finiti.load() < n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        consegna();
        if (!fermo.load()
            && ((ferma && ferma()) || minimo.load() || (conScadenza && std::chrono::steady_clock::now() >= scadenza)))
            fermo = true;
    }
    for (std::thread &f : fili)
        f.join();
    consegna();
    return esiti;
}

} // namespace orbite

std::vector<std::vector<std::vector<int>>> SistemiPerOrbite(const ParametriOrbite &p, int thread, double secondi,
                                                           const std::function<bool()> &ferma,
                                                           const SistemaTrovato &trovato)
{
    using namespace orbite;
    const std::vector<GruppoPermutazioni> gruppi = GruppiPerOrbite(p.v, p.k, p.t);
    if (!OrbiteAdatte(p.v, p.k, p.t) || gruppi.empty())
        return {};
    thread = std::max(1, thread);
    const auto inizio = std::chrono::steady_clock::now();
    const auto scadenza = inizio + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(std::max(0.0, secondi)));
    std::vector<int> tutti(gruppi.size());
    for (std::size_t g = 0; g < gruppi.size(); ++g)
        tutti[g] = int(g);
    std::atomic<bool> fermo{false};
    ParametriOrbite q = p;
    if (secondi <= 0) {
        auto esiti =
            GiroDiGruppi(gruppi, tutti, q, thread, scadenza, false, ferma, trovato, fermo);
        return InOrdine(esiti);
    }
    // First every group for an equal share of two fifths of the time, then the groups that gave
    // the smallest systems, four per thread, afresh for the rest in two rounds with seeds of
    // their own: a search of one group seldom improves after its first seconds, while another
    // seed often gives a smaller system. A group that gives again the size it gave is taken as
    // settled, and the next one in the order of the first round has its place, unless its
    // system is the smallest of the finals so far: the best group is worth its second seed.
    q.mosse = std::numeric_limits<std::int64_t>::max();
    q.secondi = secondi * QuotaPrimoGiro * double(thread) / double(gruppi.size());
    auto esiti = GiroDiGruppi(gruppi, tutti, q, thread, scadenza, true, ferma, trovato, fermo);
    std::vector<int> coda;
    for (std::size_t g = 0; g < esiti.size(); ++g)
        if (esiti[g])
            coda.push_back(int(g));
    std::stable_sort(coda.begin(), coda.end(),
                     [&](int a, int b) { return esiti[std::size_t(a)]->size() < esiti[std::size_t(b)]->size(); });
    std::size_t prossimo = std::min<std::size_t>(coda.size(), std::size_t(GruppiPerThread * thread));
    std::vector<int> ordine(coda.begin(), coda.begin() + std::ptrdiff_t(prossimo));
    const double restano = secondi - std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    if (ordine.empty() || restano <= 0.05)
        return InOrdine(esiti);
    q.secondi = restano * double(thread) / double(ordine.size()) / double(GiriFinali);
    for (int giro = 1; giro <= GiriFinali && !fermo.load(); ++giro) {
        q.seme = p.seme ^ (0x5bd1e995U * std::uint32_t(giro));
        auto altro =
            GiroDiGruppi(gruppi, ordine, q, thread, scadenza, true, ferma, trovato, fermo);
        for (int &g : ordine) {
            auto &nuovo = altro[std::size_t(g)];
            if (!nuovo)
                continue;
            const bool stabile = nuovo->size() == esiti[std::size_t(g)]->size();
            if (nuovo->size() < esiti[std::size_t(g)]->size())
                esiti[std::size_t(g)] = std::move(nuovo);
            if (stabile && prossimo < coda.size() && !IlMinore(esiti, ordine, g))
                g = coda[prossimo++];
        }
    }
    return InOrdine(esiti);
}

std::vector<std::vector<std::vector<int>>> SistemiDiPartenza(const ParametriOrbite &p, int thread, double secondi,
                                                            const std::function<bool()> &ferma,
                                                            const SistemaTrovato &trovato)
{
    std::optional<std::vector<std::vector<int>>> nota = costruzioneNota(p.v, p.k, p.t);
    if (nota && std::int64_t(nota->size()) <= LimiteSchoenheim(p.v, p.k, p.t))
        return {std::move(*nota)};
    if (nota && trovato)
        trovato(*nota);
    std::vector<std::vector<std::vector<int>>> sistemi =
        SistemiPerOrbite(p, thread, secondi, ferma, trovato);
    if (nota) {
        const auto dopo = std::find_if(sistemi.begin(), sistemi.end(),
                                       [&](const auto &s) { return s.size() >= nota->size(); });
        sistemi.insert(dopo, std::move(*nota));
    }
    return sistemi;
}

} // namespace generatore
