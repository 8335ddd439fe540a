// The annealing chain of the record search for a guarantee equal to the numbers guessed (g = i):
// a target is met by a column that holds it whole, so a swap of one position changes only the
// C(k - 1, i - 1) targets through the leaving position and as many through the entering one.
// Columns are kept as sorted positions and a bit mask, with the set of the columns holding each
// position; the prize counts of the targets (ranked as RangoTarget does) in 16 bits, the short
// required targets in a list. A move draws a short target, a column holding all of it but one
// position (one meeting it in most positions when there is none), and the swap of that column's
// positions outside the target for the missing one that costs least; the change of cost (the
// prizes missing to reach m, summed over the required targets, plus the positions missing from
// the system) is worked out before the move is made, so a refused move costs no write. The swaps
// of every slot are valued together, each t-subset of the column and each (t - 1)-subset with
// the entering position ranked once for all of them. A swap just made is not undone for a few
// moves (MosseTabu).
#pragma once

#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"

#include "core/combinatoria.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace generatore::ricottura {

// The case the chain works on.
struct CasoCopertura
{
    int v = 0, k = 0, t = 0;
    std::uint16_t m = 1;
    std::int64_t numTarget = 0;
    std::int64_t ammessi = 0;
    bool tutti = false;
    // Required flag by rank (empty: every target is required).
    const std::vector<std::uint8_t> *richiesti = nullptr;
};

// The cooling of the chain: the temperature falls by `fattore` every N * k * `passi` moves from
// `iniziale`; below `minima` it goes back to `iniziale` (the chain keeps its state). Near a record
// most moves raise the cost by one to four: a low, nearly steady temperature, that takes a rise of
// one once in fifty to two hundred tries, works best on most covering designs measured.
struct RaffreddamentoCopertura
{
    double iniziale = 0.25;
    double minima = 0.19;
    double fattore = 0.99;
    double passi = 2.0;
};

// A wider band, from a temperature that takes a rise of one once in five tries down to the low one
// above. With every chain on it, the record search finds much smaller systems on six-number columns
// with a quaterna guaranteed (60 s on four threads: C(22,6,4) 580 columns against 601, C(25,6,4)
// 995 against 1013) and larger ones on others (C(30,6,4): 2297 against 2205); it gives the band to
// every other chain, so that each case has both.
inline constexpr RaffreddamentoCopertura RaffreddamentoAmpio{0.6, 0.19, 0.99, 2.0};

// Ways of filling a target to a column that the largest-coverage start values one by one.
inline constexpr std::int64_t CompletamentiMassimi = 600;
// Short targets drawn for each column of the largest-coverage start.
inline constexpr int BersagliAvido = 8;
// For this many moves after a swap, the position that left the column may not come back into
// it, nor the one that came in leave it: on a plateau of equal cost the chain otherwise swings
// back and forth between two systems.
inline constexpr std::uint32_t MosseTabu = 20;

// A swap that brings in a position no column holds (frequency 0): a column other than
// `escludi`, one of its k slots and a missing position, each drawn at random. Both annealing
// chains make this move while positions are missing.
template <typename Mossa>
void MossaVersoMancante(const int *freq, int v, int k, std::int64_t n, std::int64_t escludi, FonteCasuale &caso,
                        Mossa &mo)
{
    int manca[MaxPosizioni + 1];
    int nm = 0;
    for (int p = 1; p <= v; ++p)
        if (freq[p] == 0)
            manca[nm++] = p;
    do
        mo.c = caso.indice(static_cast<int>(n));
    while (mo.c == escludi);
    mo.b = caso.indice(k);
    mo.x = manca[caso.indice(nm)];
}

// Of the columns 0..n-1, the one with the least damage, drawn uniformly among equals as they
// come (the k-th equal replaces the choice with chance 1/k). Both annealing chains drop a
// column this way after each success.
template <typename Danno>
[[nodiscard]] std::int64_t MenoDannosa(std::int64_t n, FonteCasuale &caso, Danno &&danno)
{
    std::int64_t scelta = 0, meno = -1;
    int pari = 0;
    for (std::int64_t c = 0; c < n; ++c) {
        const std::int64_t d = danno(c);
        if (meno < 0 || d < meno) {
            meno = d;
            scelta = c;
            pari = 1;
        } else if (d == meno && caso.indice(++pari) == 0) {
            scelta = c;
        }
    }
    return scelta;
}

// The targets still short of their prizes, each with its place in the list, so that one is put
// in, taken out or drawn at random in constant time (R: the type a rank is kept in).
template <class R>
class ElencoCorti
{
public:
    void dimensiona(std::int64_t numTarget)
    {
        m_posto.assign(static_cast<std::size_t>(numTarget) + 1, -1);
        m_elenco.clear();
    }
    void svuota()
    {
        std::fill(m_posto.begin(), m_posto.end(), -1);
        m_elenco.clear();
    }
    [[nodiscard]] bool empty() const { return m_elenco.empty(); }
    [[nodiscard]] std::size_t size() const { return m_elenco.size(); }
    [[nodiscard]] bool contiene(std::int64_t r) const { return m_posto[static_cast<std::size_t>(r)] >= 0; }
    [[nodiscard]] const std::vector<R> &elementi() const { return m_elenco; }
    [[nodiscard]] std::int64_t aCaso(FonteCasuale &caso) const
    {
        return m_elenco[static_cast<std::size_t>(caso.indice(static_cast<int>(m_elenco.size())))];
    }
    void metti(std::int64_t r)
    {
        m_posto[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(m_elenco.size());
        m_elenco.push_back(static_cast<R>(r));
    }
    void togli(std::int64_t r)
    {
        const auto j = static_cast<std::size_t>(m_posto[static_cast<std::size_t>(r)]);
        m_posto[static_cast<std::size_t>(r)] = -1;
        if (j + 1 < m_elenco.size()) {
            m_elenco[j] = m_elenco.back();
            m_posto[static_cast<std::size_t>(m_elenco[j])] = static_cast<std::int32_t>(j);
        }
        m_elenco.pop_back();
    }

private:
    std::vector<std::int32_t> m_posto;
    std::vector<R> m_elenco;
};

// How many columns hold each position, and how many positions none does when every position
// must be played (`tutti`).
struct PresenzePosizioni
{
    int freq[MaxPosizioni + 1] = {};
    int mancanti = 0;

    void azzera(int v, bool tutti)
    {
        std::fill(std::begin(freq), std::end(freq), 0);
        mancanti = tutti ? v : 0;
    }
    void cambia(int p, int d, bool tutti)
    {
        const int prima = freq[p];
        freq[p] += d;
        if (tutti) {
            if (prima == 0 && freq[p] > 0)
                --mancanti;
            else if (prima > 0 && freq[p] == 0)
                ++mancanti;
        }
    }
};

// Empties a chain and puts into it the n columns of `celle` (k positions each, column after column).
template <class Catena>
void CaricaColonne(Catena &catena, const std::vector<std::uint8_t> &celle, std::int64_t n, int k)
{
    catena.svuota();
    int p[MaxPosizioni + 1];
    for (std::int64_t c = 0; c < n; ++c) {
        for (int s = 0; s < k; ++s)
            p[s] = celle[static_cast<std::size_t>(c * k + s)];
        catena.aggiungiColonna(p);
    }
}

class CatenaCopertura
{
public:
    // Fits: positions up to 63, targets of 1..MaxTarget positions, columns longer than targets.
    static bool adatta(int v, int k, int t) { return v >= 2 && v <= 63 && t >= 1 && t <= MaxTarget && k > t && k < v; }

    CatenaCopertura(const CasoCopertura &cx, std::uint32_t seme) : m_cx(cx), m_caso(seme)
    {
        for (int n = 0; n <= 64; ++n)
            for (int j = 0; j <= MaxTarget + 1; ++j)
                m_bin[n][j] = Binomiale(n, j);
        m_cnt.assign(static_cast<std::size_t>(cx.numTarget) + 1, 0);
        m_corti.dimensiona(cx.numTarget);
        // The (t - 1)-subsets of the k - 1 slots other than one, the t-subsets and the
        // (t - 1)-subsets of the k slots.
        sottoinsiemi(cx.k - 1, cx.t - 1, m_sub1);
        sottoinsiemi(cx.k, cx.t, m_subT);
        sottoinsiemi(cx.k, cx.t - 1, m_subT1);
        m_n1 = static_cast<int>(m_bin[cx.k - 1][cx.t - 1]);
        m_nT = static_cast<int>(m_bin[cx.k][cx.t]);
        m_nT1 = static_cast<int>(m_bin[cx.k][cx.t - 1]);
        m_perse.resize(static_cast<std::size_t>(m_n1));
        m_prese.resize(static_cast<std::size_t>(m_n1));
        impostaTemperatura(m_raff.iniziale);
    }

    // The cooling from now on, from its start temperature.
    void raffredda(const RaffreddamentoCopertura &r)
    {
        m_raff = r;
        m_passi = 0;
        impostaTemperatura(r.iniziale);
    }

    [[nodiscard]] std::int64_t colonne() const { return m_n; }
    [[nodiscard]] bool completa() const
    {
        return static_cast<std::int64_t>(m_corti.size()) <= m_cx.ammessi && m_presenze.mancanti == 0;
    }
    [[nodiscard]] std::int64_t costo() const { return m_deficit + m_presenze.mancanti; }
    [[nodiscard]] std::int64_t mosseFatte() const { return m_mosse; }
    [[nodiscard]] std::vector<std::uint8_t> celle() const { return m_celle; }

    void svuota()
    {
        m_n = 0;
        m_celle.clear();
        m_maschere.clear();
        m_cambio.clear();
        std::fill(m_perPunto.begin(), m_perPunto.end(), 0);
        std::fill(m_cnt.begin(), m_cnt.end(), 0);
        m_corti.svuota();
        m_deficit = 0;
        for (std::int64_t r = 1; r <= m_cx.numTarget; ++r)
            if (richiesto(r)) {
                m_corti.metti(r);
                m_deficit += m_cx.m;
            }
        m_presenze.azzera(m_cx.v, m_cx.tutti);
    }

    void carica(const std::vector<std::uint8_t> &celle, std::int64_t n) { CaricaColonne(*this, celle, n, m_cx.k); }

    void aggiungiColonna(const int *p)
    {
        int q[MaxPosizioni + 1];
        std::copy_n(p, m_cx.k, q);
        std::sort(q, q + m_cx.k);
        std::uint64_t ms = 0;
        for (int s = 0; s < m_cx.k; ++s) {
            m_celle.push_back(static_cast<std::uint8_t>(q[s]));
            ms |= std::uint64_t(1) << q[s];
        }
        m_maschere.push_back(ms);
        m_cambio.resize(m_cambio.size() + static_cast<std::size_t>(m_cx.v + 1), scaduto());
        ++m_n;
        if (m_n > m_parole * 64)
            rifaiPerPunto();
        else
            for (int s = 0; s < m_cx.k; ++s)
                segna(m_n - 1, q[s], true);
        premiColonna(q, +1);
    }

    // Column c (0-based) goes; the last column takes its place.
    void togliColonna(std::int64_t c)
    {
        int p[MaxPosizioni + 1];
        colonna(c, p);
        premiColonna(p, -1);
        const std::int64_t ultima = m_n - 1;
        for (int s = 0; s < m_cx.k; ++s) {
            segna(c, p[s], false);
            segna(ultima, cella(ultima, s), false);
        }
        if (c != ultima) {
            for (int s = 0; s < m_cx.k; ++s)
                segna(c, cella(ultima, s), true);
            std::copy_n(m_celle.begin() + ultima * m_cx.k, m_cx.k, m_celle.begin() + c * m_cx.k);
            m_maschere[static_cast<std::size_t>(c)] = m_maschere[static_cast<std::size_t>(ultima)];
            std::copy_n(m_cambio.begin() + ultima * (m_cx.v + 1), m_cx.v + 1, m_cambio.begin() + c * (m_cx.v + 1));
        }
        m_celle.resize(static_cast<std::size_t>(ultima * m_cx.k));
        m_maschere.pop_back();
        m_cambio.resize(static_cast<std::size_t>(ultima * (m_cx.v + 1)));
        --m_n;
    }

    // The column whose absence raises the cost least (drawn among equals).
    std::int64_t colonnaDaTogliere()
    {
        int p[MaxPosizioni + 1];
        return MenoDannosa(m_n, m_caso, [&](std::int64_t c) {
            colonna(c, p);
            std::int64_t danno = 0;
            for (int j = 0; j < m_nT; ++j) {
                const std::int64_t r = rangoSottoinsieme(p, &m_subT[static_cast<std::size_t>(j * m_cx.t)], m_cx.t);
                if (m_cnt[static_cast<std::size_t>(r)] <= m_cx.m && richiesto(r))
                    ++danno;
            }
            return danno;
        });
    }

    // Largest coverage: column after column, for a short target drawn at random (or the missing
    // positions), every way of filling it to k positions (a drawn sample when they are too many) is
    // valued and the one that lowers the cost most is added (drawn among equals), until complete.
    template <typename Stop>
    void costruisciAvido(Stop &&fermo)
    {
        svuota();
        int prova[MaxPosizioni + 1], migliore[MaxPosizioni + 1];
        while (!completa() && !fermo()) {
            std::int64_t guadagnoMassimo = -1;
            int pari = 0;
            const int giri = m_corti.empty() ? 1 : BersagliAvido;
            for (int giro = 0; giro < giri; ++giro) {
                int base[MaxPosizioni + 1];
                int nb = 0;
                std::uint64_t preso = 0;
                if (!m_corti.empty()) {
                    posizioniDaRango(m_corti.aCaso(m_caso),
                                     base);
                    nb = m_cx.t;
                } else {
                    for (int q = 1; q <= m_cx.v && nb < m_cx.k; ++q)
                        if (m_presenze.freq[q] == 0)
                            base[nb++] = q;
                }
                for (int j = 0; j < nb; ++j)
                    preso |= std::uint64_t(1) << base[j];
                int fuori[MaxPosizioni + 1];
                int nf = 0;
                for (int q = 1; q <= m_cx.v; ++q)
                    if (!((preso >> q) & 1U))
                        fuori[nf++] = q;
                const int resto = m_cx.k - nb;
                const bool tutte = Binomiale(nf, resto) <= CompletamentiMassimi;
                int sel[MaxPosizioni + 1];
                for (int j = 0; j < resto; ++j)
                    sel[j] = j;
                for (int n = 0;; ++n) {
                    if (tutte) {
                        if (n > 0 && Principale::SottoinsiemeSuccessivo(sel, resto, nf) < 0)
                            break;
                    } else {
                        if (n >= CompletamentiMassimi)
                            break;
                        std::uint64_t usati = 0;
                        for (int j = 0; j < resto; ++j) {
                            int q;
                            do
                                q = m_caso.indice(nf);
                            while ((usati >> q) & 1U);
                            usati |= std::uint64_t(1) << q;
                            sel[j] = q;
                        }
                    }
                    std::copy_n(base, nb, prova);
                    for (int j = 0; j < resto; ++j)
                        prova[nb + j] = fuori[sel[j]];
                    std::sort(prova, prova + m_cx.k);
                    const std::int64_t guadagno = guadagnoColonna(prova);
                    if (guadagno > guadagnoMassimo) {
                        guadagnoMassimo = guadagno;
                        std::copy_n(prova, m_cx.k, migliore);
                        pari = 1;
                    } else if (guadagno == guadagnoMassimo && m_caso.indice(++pari) == 0) {
                        std::copy_n(prova, m_cx.k, migliore);
                    }
                }
            }
            aggiungiColonna(migliore);
        }
    }

    // `mosse` annealing moves, or until complete or `fermo`; with `doppia` every move is two swaps
    // in two columns kept or undone together.
    template <typename Stop>
    void ricuoci(std::int64_t mosse, bool doppia, Stop &&fermo)
    {
        const std::int64_t passo
            = std::max<std::int64_t>(1000, static_cast<std::int64_t>(double(m_n * m_cx.k) * m_raff.passi));
        for (std::int64_t j = 0; j < mosse && !completa(); ++j) {
            if ((j & 1023) == 0 && fermo())
                return;
            if (doppia && m_n > 1)
                mossaDoppia();
            else
                mossa();
            ++m_mosse;
            if (++m_passi >= passo) {
                m_passi = 0;
                const double tnuova = m_temperatura * m_raff.fattore;
                impostaTemperatura(tnuova < m_raff.minima ? m_raff.iniziale : tnuova);
            }
        }
    }

private:
    struct Mossa
    {
        std::int64_t c = -1;
        int b = 0, h = 0, x = 0;
    };

    [[nodiscard]] bool richiesto(std::int64_t r) const
    {
        return !m_cx.richiesti || (*m_cx.richiesti)[static_cast<std::size_t>(r)] != 0;
    }

    static void sottoinsiemi(int n, int r, std::vector<std::uint8_t> &out)
    {
        out.clear();
        if (r < 0 || r > n)
            return;
        int s[MaxPosizioni + 1];
        for (int j = 0; j < r; ++j)
            s[j] = j;
        do
            for (int j = 0; j < r; ++j)
                out.push_back(static_cast<std::uint8_t>(s[j]));
        while (Principale::SottoinsiemeSuccessivo(s, r, n) >= 0);
    }

    void colonna(std::int64_t c, int *p) const
    {
        for (int s = 0; s < m_cx.k; ++s)
            p[s] = m_celle[static_cast<std::size_t>(c * m_cx.k + s)];
    }

    // The t positions of the target of rank r, as PosizioniDaRango gives them, from the chain's
    // own table: each position found downward from the one above it.
    void posizioniDaRango(std::int64_t r, int *a) const
    {
        std::int64_t resto = r - 1;
        int x = m_cx.v - 1;
        for (int j = m_cx.t; j >= 1; --j, --x) {
            while (m_bin[x][j] > resto)
                --x;
            a[j - 1] = x + 1;
            resto -= m_bin[x][j];
        }
    }

    // Rank of the positions p[idx[0]] < ... < p[idx[n-1]].
    [[nodiscard]] std::int64_t rangoSottoinsieme(const int *p, const std::uint8_t *idx, int n) const
    {
        std::int64_t r = 1;
        for (int j = 0; j < n; ++j)
            r += m_bin[p[idx[j]] - 1][j + 1];
        return r;
    }

    // Rank of the sorted positions s[idx[0..n-1]] with y (not among them) added.
    [[nodiscard]] std::int64_t rangoConAggiunta(const int *s, const std::uint8_t *idx, int n, int y) const
    {
        std::int64_t r = 1;
        int j = 0;
        bool messo = false;
        for (int q = 0; q < n; ++q) {
            const int a = s[idx[q]];
            if (!messo && y < a) {
                r += m_bin[y - 1][++j];
                messo = true;
            }
            r += m_bin[a - 1][++j];
        }
        if (!messo)
            r += m_bin[y - 1][j + 1];
        return r;
    }

    // The cost the k sorted positions p would take away as a new column.
    [[nodiscard]] std::int64_t guadagnoColonna(const int *p) const
    {
        std::int64_t g = 0;
        for (int j = 0; j < m_nT; ++j) {
            const std::int64_t r = rangoSottoinsieme(p, &m_subT[static_cast<std::size_t>(j * m_cx.t)], m_cx.t);
            if (m_cnt[static_cast<std::size_t>(r)] < m_cx.m && richiesto(r))
                ++g;
        }
        if (m_cx.tutti)
            for (int s = 0; s < m_cx.k; ++s)
                g += m_presenze.freq[p[s]] == 0 ? 1 : 0;
        return g;
    }

    // The prizes of the k sorted positions p added (d = +1) or taken away (d = -1).
    void premiColonna(const int *p, int d)
    {
        for (int j = 0; j < m_nT; ++j) {
            const std::int64_t r = rangoSottoinsieme(p, &m_subT[static_cast<std::size_t>(j * m_cx.t)], m_cx.t);
            if (d > 0)
                aggiungiPremio(r);
            else
                togliPremio(r);
        }
        for (int s = 0; s < m_cx.k; ++s)
            frequenza(p[s], d);
    }

    void frequenza(int p, int d) { m_presenze.cambia(p, d, m_cx.tutti); }

    void aggiungiPremio(std::int64_t r)
    {
        std::uint16_t &n = m_cnt[static_cast<std::size_t>(r)];
        if (n < m_cx.m && richiesto(r)) {
            --m_deficit;
            if (n + 1 == m_cx.m)
                m_corti.togli(r);
        }
        ++n;
    }
    void togliPremio(std::int64_t r)
    {
        std::uint16_t &n = m_cnt[static_cast<std::size_t>(r)];
        if (n <= m_cx.m && richiesto(r)) {
            ++m_deficit;
            if (n == m_cx.m)
                m_corti.metti(r);
        }
        --n;
    }

    void impostaTemperatura(double t)
    {
        m_temperatura = t;
        for (int d = 0; d < static_cast<int>(std::size(m_soglia)); ++d)
            m_soglia[d] = std::exp(-double(d) / t);
    }
    // The annealing's chance for a rise of the cost by `aumento` > 0.
    [[nodiscard]] bool accetta(std::int64_t aumento)
    {
        if (aumento >= static_cast<std::int64_t>(std::size(m_soglia)))
            return false;
        return m_caso.uniforme() < m_soglia[aumento];
    }

    // A swap that gives a short target a prize more (or brings in a missing position), in a column
    // other than `escludi`.
    bool scegliMossa(std::int64_t escludi, Mossa &mo)
    {
        if (m_n < 1 || (m_n == 1 && escludi == 0))
            return false;
        const int k = m_cx.k;
        if (!m_corti.empty()) {
            const std::int64_t r = m_corti.aCaso(m_caso);
            int t[MaxTarget + 1];
            posizioniDaRango(r, t);
            std::uint64_t mt = 0;
            for (int j = 0; j < m_cx.t; ++j)
                mt |= std::uint64_t(1) << t[j];
            if (!colonnaPerTarget(t, escludi, mo.c) && !colonnaPiuVicina(mt, escludi, mo.c))
                return false;
            const std::uint64_t mc = m_maschere[static_cast<std::size_t>(mo.c)];
            const std::uint64_t dentro = mt & ~mc; // the target's positions the column lacks
            mo.x = nesimoBit(dentro, m_caso.indice(std::popcount(dentro)));
            m_inTarget = mt;
            int slot[MaxPosizioni + 1];
            int ns = 0;
            for (int s = 0; s < k; ++s)
                if (!((mt >> cella(mo.c, s)) & 1U))
                    slot[ns++] = s;
            mo.b = slot[m_caso.indice(ns)];
        } else if (m_presenze.mancanti > 0) {
            MossaVersoMancante(m_presenze.freq, m_cx.v, k, m_n, escludi, m_caso, mo);
        } else {
            return false;
        }
        mo.h = cella(mo.c, mo.b);
        return true;
    }

    // The column of bit b of the word sets of the positions.
    void segna(std::int64_t c, int p, bool dentro)
    {
        std::uint64_t &w = m_perPunto[static_cast<std::size_t>(p * m_parole + (c >> 6))];
        if (dentro)
            w |= std::uint64_t(1) << (c & 63);
        else
            w &= ~(std::uint64_t(1) << (c & 63));
    }
    void rifaiPerPunto()
    {
        m_parole = std::max<std::int64_t>(1, (m_n + 63) / 64 * 2);
        m_perPunto.assign(static_cast<std::size_t>((m_cx.v + 1) * m_parole), 0);
        for (std::int64_t c = 0; c < m_n; ++c)
            for (int s = 0; s < m_cx.k; ++s)
                segna(c, cella(c, s), true);
    }

    // A column drawn at random among those holding all the target's positions but one (the sets of
    // columns of the positions intersected for each position left out); false when there is none
    // but `escludi`.
    bool colonnaPerTarget(const int *t, std::int64_t escludi, std::int64_t &scelta)
    {
        const int tt = m_cx.t;
        if (tt < 2)
            return false;
        const auto insieme = [&](int fuori, std::int64_t w) {
            // Without the position left out: with m > 1 a short target may lie whole in a column.
            std::uint64_t a = ~m_perPunto[static_cast<std::size_t>(t[fuori] * m_parole + w)];
            for (int j = 0; j < tt; ++j)
                if (j != fuori)
                    a &= m_perPunto[static_cast<std::size_t>(t[j] * m_parole + w)];
            if (escludi >= 0 && (escludi >> 6) == w)
                a &= ~(std::uint64_t(1) << (escludi & 63));
            return a;
        };
        const std::int64_t parole = (m_n + 63) / 64;
        std::int64_t conta[MaxTarget + 1];
        std::int64_t totale = 0;
        for (int j = 0; j < tt; ++j) {
            conta[j] = 0;
            for (std::int64_t w = 0; w < parole; ++w)
                conta[j] += std::popcount(insieme(j, w));
            totale += conta[j];
        }
        if (totale == 0)
            return false;
        std::int64_t n = m_caso.indice(static_cast<int>(totale));
        int j = 0;
        while (n >= conta[j])
            n -= conta[j++];
        for (std::int64_t w = 0; w < parole; ++w) {
            const std::uint64_t a = insieme(j, w);
            const int c = std::popcount(a);
            if (n < c) {
                scelta = w * 64 + nesimoBit(a, static_cast<int>(n));
                return true;
            }
            n -= c;
        }
        return false;
    }

    // A column drawn among those meeting the target (mask mt) in most positions, short of all.
    bool colonnaPiuVicina(std::uint64_t mt, std::int64_t escludi, std::int64_t &scelta)
    {
        int meglio = -1;
        m_adatte.clear();
        const std::uint64_t *ms = m_maschere.data();
        for (std::int64_t c = 0; c < m_n; ++c) {
            const int f = std::popcount(ms[c] & mt);
            if (f < meglio || f >= m_cx.t || c == escludi)
                continue;
            if (f > meglio) {
                meglio = f;
                m_adatte.clear();
            }
            m_adatte.push_back(static_cast<std::int32_t>(c));
        }
        if (m_adatte.empty())
            return false;
        scelta = m_adatte[static_cast<std::size_t>(m_caso.indice(static_cast<int>(m_adatte.size())))];
        return true;
    }

    static int nesimoBit(std::uint64_t w, int n)
    {
        for (int j = 0; j < n; ++j)
            w &= w - 1;
        return std::countr_zero(w);
    }

    [[nodiscard]] int cella(std::int64_t c, int s) const { return m_celle[static_cast<std::size_t>(c * m_cx.k + s)]; }

    // The ranks of the targets the swap takes a prize from and gives one to, in m_perse and
    // m_prese, and the change of cost it would make.
    std::int64_t valuta(const Mossa &mo)
    {
        int altri[MaxPosizioni + 1];
        int n = 0;
        for (int s = 0; s < m_cx.k; ++s)
            if (s != mo.b)
                altri[n++] = cella(mo.c, s);
        std::int64_t delta = 0;
        const int t1 = m_cx.t - 1;
        const std::uint8_t *idx = m_sub1.data();
        const bool tutti = !m_cx.richiesti;
        for (int j = 0; j < m_n1; ++j, idx += t1) {
            const std::int64_t rp = rangoConAggiunta(altri, idx, t1, mo.h);
            const std::int64_t rg = rangoConAggiunta(altri, idx, t1, mo.x);
            m_perse[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(rp);
            m_prese[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(rg);
            if (m_cnt[static_cast<std::size_t>(rp)] <= m_cx.m && (tutti || richiesto(rp)))
                ++delta;
            if (m_cnt[static_cast<std::size_t>(rg)] < m_cx.m && (tutti || richiesto(rg)))
                --delta;
        }
        if (m_cx.tutti) {
            delta += m_presenze.freq[mo.h] == 1 ? 1 : 0;
            delta -= m_presenze.freq[mo.x] == 0 ? 1 : 0;
        }
        return delta;
    }

    // Makes the swap valued last by `valuta`.
    void applica(const Mossa &mo)
    {
        for (int j = 0; j < m_n1; ++j) {
            togliPremio(m_perse[static_cast<std::size_t>(j)]);
            aggiungiPremio(m_prese[static_cast<std::size_t>(j)]);
        }
        sposta(mo.c, mo.b, mo.x);
    }

    // Slot b of column c takes x; the column stays sorted.
    void sposta(std::int64_t c, int b, int x)
    {
        const int h = cella(c, b);
        std::uint8_t *p = &m_celle[static_cast<std::size_t>(c * m_cx.k)];
        p[b] = static_cast<std::uint8_t>(x);
        int s = b;
        while (s > 0 && p[s - 1] > p[s]) {
            std::swap(p[s - 1], p[s]);
            --s;
        }
        while (s + 1 < m_cx.k && p[s + 1] < p[s]) {
            std::swap(p[s + 1], p[s]);
            ++s;
        }
        std::uint64_t &ms = m_maschere[static_cast<std::size_t>(c)];
        segna(c, h, false);
        segna(c, x, true);
        ms &= ~(std::uint64_t(1) << h);
        ms |= std::uint64_t(1) << x;
        frequenza(h, -1);
        frequenza(x, +1);
    }

    [[nodiscard]] int slotDi(std::int64_t c, int x) const
    {
        for (int s = 0; s < m_cx.k; ++s)
            if (cella(c, s) == x)
                return s;
        return 0;
    }

    // The change of cost of every swap that brings x into column c, by the slot that leaves, in
    // d[0..k-1], with each of the column's t-subsets and each (t - 1)-subset joined to x ranked
    // once for all the slots: a swap loses the t-subsets through its leaving position that fall
    // short without this column, and gains the short (t - 1)-subsets plus x that do not hold the
    // leaving position.
    void valutaSlot(std::int64_t c, int x, std::int64_t *d) const
    {
        const int k = m_cx.k, t = m_cx.t;
        int p[MaxPosizioni + 1];
        colonna(c, p);
        std::fill_n(d, k, 0);
        const bool tutti = !m_cx.richiesti;
        const std::uint8_t *idx = m_subT.data();
        for (int j = 0; j < m_nT; ++j, idx += t) {
            const std::int64_t r = rangoSottoinsieme(p, idx, t);
            if (m_cnt[static_cast<std::size_t>(r)] <= m_cx.m && (tutti || richiesto(r)))
                for (int q = 0; q < t; ++q)
                    ++d[idx[q]];
        }
        std::int64_t presi = 0;
        idx = m_subT1.data();
        for (int j = 0; j < m_nT1; ++j, idx += t - 1) {
            const std::int64_t r = rangoConAggiunta(p, idx, t - 1, x);
            if (m_cnt[static_cast<std::size_t>(r)] < m_cx.m && (tutti || richiesto(r))) {
                ++presi;
                for (int q = 0; q < t - 1; ++q)
                    ++d[idx[q]];
            }
        }
        const std::int64_t entra = m_cx.tutti && m_presenze.freq[x] == 0 ? 1 : 0;
        for (int s = 0; s < k; ++s)
            d[s] -= presi + entra - (m_cx.tutti && m_presenze.freq[p[s]] == 1 ? 1 : 0);
    }

    void mossa()
    {
        Mossa mo;
        if (!scegliMossa(-1, mo))
            return;
        std::int64_t delta = 0;
        if (!m_corti.empty()) {
            // A position that just left the column does not come back at once.
            if (recente(mo.c, mo.x))
                return;
            // Every position of the column outside the target, but one that just came in, is tried
            // in place of the drawn one; the swap that costs least is offered (the drawn one among
            // equals).
            std::int64_t d[MaxPosizioni + 1];
            valutaSlot(mo.c, mo.x, d);
            int scelto = -1;
            for (int j = 0; j <= m_cx.k; ++j) {
                const int s = j == 0 ? mo.b : j - 1;
                if ((j > 0 && s == mo.b) || (m_inTarget >> cella(mo.c, s) & 1U) || recente(mo.c, cella(mo.c, s)))
                    continue;
                if (scelto < 0 || d[s] < delta) {
                    delta = d[s];
                    scelto = s;
                }
            }
            if (scelto < 0)
                return;
            mo.b = scelto;
            mo.h = cella(mo.c, mo.b);
            if (delta <= 0 || accetta(delta)) {
                valuta(mo);
                applica(mo);
                cambiata(mo.c, mo.h);
                cambiata(mo.c, mo.x);
            }
            return;
        }
        delta = valuta(mo);
        if (delta <= 0 || accetta(delta))
            applica(mo);
    }

    // The move count of the last swap of position p in column c, in 32 bits (a count that old wraps
    // round harmlessly: at worst a few moves refused); a new column's positions count as long past.
    [[nodiscard]] std::uint32_t scaduto() const { return static_cast<std::uint32_t>(m_mosse) - MosseTabu; }
    [[nodiscard]] bool recente(std::int64_t c, int p) const
    {
        return static_cast<std::uint32_t>(m_mosse) - m_cambio[static_cast<std::size_t>(c * (m_cx.v + 1) + p)]
               < MosseTabu;
    }
    void cambiata(std::int64_t c, int p)
    {
        m_cambio[static_cast<std::size_t>(c * (m_cx.v + 1) + p)] = static_cast<std::uint32_t>(m_mosse);
    }

    void mossaDoppia()
    {
        const std::int64_t prima = costo();
        Mossa a;
        if (!scegliMossa(-1, a))
            return;
        valuta(a);
        applica(a);
        Mossa b;
        const bool seconda = scegliMossa(a.c, b);
        if (seconda) {
            valuta(b);
            applica(b);
        }
        const std::int64_t aumento = costo() - prima;
        if (aumento <= 0 || accetta(aumento))
            return;
        if (seconda) {
            const Mossa indietro{b.c, slotDi(b.c, b.x), b.x, b.h};
            valuta(indietro);
            applica(indietro);
        }
        const Mossa indietro{a.c, slotDi(a.c, a.x), a.x, a.h};
        valuta(indietro);
        applica(indietro);
    }

    const CasoCopertura &m_cx;
    FonteCasuale m_caso;
    std::int64_t m_bin[65][MaxTarget + 2] = {};
    std::vector<std::uint8_t> m_sub1, m_subT, m_subT1;
    int m_n1 = 0, m_nT = 0, m_nT1 = 0;
    std::int64_t m_n = 0;
    std::vector<std::uint8_t> m_celle;
    std::vector<std::uint64_t> m_maschere;
    // For each position, the set of the columns holding it (m_parole words).
    std::vector<std::uint64_t> m_perPunto;
    std::int64_t m_parole = 0;
    std::vector<std::uint16_t> m_cnt;
    ElencoCorti<std::int32_t> m_corti;
    std::vector<std::int32_t> m_adatte;
    std::vector<std::int32_t> m_perse, m_prese;
    // For each column, the move count of the last swap of each position 0..v (v + 1 a column).
    std::vector<std::uint32_t> m_cambio;
    PresenzePosizioni m_presenze;
    std::int64_t m_deficit = 0;
    RaffreddamentoCopertura m_raff;
    double m_temperatura = 0;
    double m_soglia[24] = {};
    std::uint64_t m_inTarget = 0; // the target of the move being chosen
    std::int64_t m_passi = 0, m_mosse = 0;
};

} // namespace generatore::ricottura
