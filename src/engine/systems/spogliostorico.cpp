// The Lotto walk, per drawn wheel of five distinct numbers: the ambate and their wins come from
// per-number totals summed once per run (as do the estratto determinato wins); the series
// holding two or more drawn numbers are marked through the lists of the series holding each of
// the ten pairs of drawn numbers, counted by length and hits, and corrected one by one for their
// ambetti; where the ambetto win is proportional, the ambetti of the series come from sums per
// pair of numbers made once per run (a drawn number with a neighbour of another). Any other
// wheel is walked series by series through the lists of the series holding each number. The
// stakes of a drawn wheel depend only on the system: the drawn wheels are counted and their
// stakes charged once per run.
#include "spogliostorico.h"

#include "cl_sistema.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>
#include <core/premi.h>
#include <core/vicini.h>
#include <platform/progress.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <span>
#include <utility>

namespace SpoglioStorico {

namespace {

using Vb::Currency;

constexpr int kMassimaLunghezzaLotto = 10;
// C(h, k) for h, k = 0..5.
constexpr std::array<std::array<std::int32_t, 6>, 6> kBinomiali = [] {
    std::array<std::array<std::int32_t, 6>, 6> c{};
    for (int h = 0; h <= 5; ++h) {
        c[std::size_t(h)][0] = 1;
        for (int k = 1; k <= h; ++k)
            c[std::size_t(h)][std::size_t(k)] =
                c[std::size_t(h - 1)][std::size_t(k - 1)] + (k < h ? c[std::size_t(h - 1)][std::size_t(k)] : 0);
    }
    return c;
}();
// The hits of a set of positions 0..4 hit, one bit each.
constexpr std::array<int, 32> kColpiDaSegno = [] {
    std::array<int, 32> c{};
    for (unsigned b = 0; b < 32; ++b)
        c[b] = std::popcount(b);
    return c;
}();
// The bits set among the ten neighbours of the five drawn numbers (2p and 2p + 1 those of
// position p).
constexpr std::array<std::uint8_t, 1024> kViciniDaSegno = [] {
    std::array<std::uint8_t, 1024> c{};
    for (unsigned b = 0; b < 1024; ++b)
        c[b] = std::uint8_t(std::popcount(b));
    return c;
}();
// The neighbours of a set of positions: bits 2p and 2p + 1 for each position p.
constexpr std::array<unsigned, 32> kViciniDiPosizioni = [] {
    std::array<unsigned, 32> c{};
    for (unsigned b = 0; b < 32; ++b)
        for (unsigned p = 0; p < 5; ++p)
            c[b] |= ((b >> p) & 1U) * (3U << (2 * p));
    return c;
}();
// Most ambetti of one series on one wheel: h hits times (5 - h) misses times two neighbours.
constexpr int kMassimiAmbetti = 12;

using Maschera = std::array<std::uint64_t, 2>;

void segna(Maschera &m, int x) { m[std::size_t(x >> 6)] |= std::uint64_t(1) << (x & 63); }
bool segnato(const Maschera &m, int x) { return (m[std::size_t(x >> 6)] >> (x & 63)) & 1U; }

// The series as length, number masks and, per number, the series holding it.
struct IndiceSerie
{
    std::vector<int> lunghezza;
    std::vector<Maschera> maschera;
    std::array<std::vector<std::int32_t>, 91> serieDi;

    explicit IndiceSerie(const cl_sistema &s)
        : lunghezza(std::size_t(std::max(0, s.numeroserie))), maschera(lunghezza.size(), {0, 0})
    {
        for (std::int32_t i = 0; i < s.numeroserie; ++i) {
            const int l = s.getNNSerie(i + 1);
            lunghezza[std::size_t(i)] = l;
            for (int j = 1; j <= l; ++j) {
                const int x = s.getNumero(i + 1, j);
                segna(maschera[std::size_t(i)], x);
                serieDi[std::size_t(x)].push_back(i);
            }
        }
    }

    [[nodiscard]] bool contiene(std::int32_t i, int x) const { return segnato(maschera[std::size_t(i)], x); }
};

// For each pair of numbers a < b of 1..90, the series holding both (those of scelte only,
// when given), as one flat list.
class CoppieSerie
{
public:
    explicit CoppieSerie(const IndiceSerie &x, const std::vector<bool> &scelte = {}) : m_inizio(91 * 91 + 1, 0)
    {
        perCoppia(x, scelte, [&](std::size_t k, std::int32_t) { ++m_inizio[k + 1]; });
        for (std::size_t k = 1; k < m_inizio.size(); ++k)
            m_inizio[k] += m_inizio[k - 1];
        m_serie.resize(std::size_t(m_inizio.back()));
        std::vector<std::int32_t> posto(m_inizio.begin(), m_inizio.end() - 1);
        perCoppia(x, scelte, [&](std::size_t k, std::int32_t i) { m_serie[std::size_t(posto[k]++)] = i; });
    }

    static constexpr std::size_t kCoppie = 91 * 91;
    // The pair of the distinct numbers a and b; without a branch, as drawn numbers come in no
    // order.
    [[nodiscard]] static std::size_t chiave(int a, int b)
    {
        const int scambio = (a ^ b) & -int(b < a);
        return std::size_t((a ^ scambio) * 91 + (b ^ scambio));
    }
    [[nodiscard]] std::span<const std::int32_t> di(std::size_t k) const
    {
        return {m_serie.data() + m_inizio[k], m_serie.data() + m_inizio[k + 1]};
    }
    [[nodiscard]] std::span<const std::int32_t> di(int a, int b) const { return di(chiave(a, b)); }

private:
    // Every pair a < b of the numbers of every series, series by series.
    template <typename F> static void perCoppia(const IndiceSerie &x, const std::vector<bool> &scelte, F f)
    {
        std::array<int, 90> numeri{};
        for (std::size_t i = 0; i < x.maschera.size(); ++i) {
            if (!scelte.empty() && !scelte[i])
                continue;
            int quanti = 0;
            for (int w = 0; w < 2; ++w)
                for (std::uint64_t b = x.maschera[i][std::size_t(w)]; b != 0; b &= b - 1)
                    numeri[std::size_t(quanti++)] = w * 64 + std::countr_zero(b);
            for (int a = 0; a < quanti; ++a)
                for (int b = a + 1; b < quanti; ++b)
                    f(std::size_t(numeri[std::size_t(a)] * 91 + numeri[std::size_t(b)]), std::int32_t(i));
        }
    }

    std::vector<std::int32_t> m_inizio;
    std::vector<std::int32_t> m_serie;
};

// The money of one formation length, each term rounded to Currency as it is charged or won.
struct ImportiLunghezza
{
    std::array<std::array<Currency, 6>, 6> premio{}; // [sorte 1..5][hits 0..5]
    Currency premioDeterminato = 0;
    bool determinato = false;
    bool ambetto = false;
    // Whether n ambetti win n times the win of one.
    bool ambettoLineare = false;
    std::array<Currency, kMassimiAmbetti + 1> premioAmbetti{};
    std::array<Currency, kCelle> spesa{}; // stake of one series on one drawn wheel, by play kind
};

std::array<ImportiLunghezza, kMassimaLunghezzaLotto + 1> importiLotto(const Opzioni &o, double d)
{
    std::array<ImportiLunghezza, kMassimaLunghezzaLotto + 1> t{};
    for (int l = 1; l <= kMassimaLunghezzaLotto; ++l) {
        ImportiLunghezza &x = t[std::size_t(l)];
        for (int k = 1; k <= 5; ++k) {
            const double p = Vb::fromCurrency(Principale::Posta(o.poste, k, l));
            for (int h = k; h <= 5; ++h)
                x.premio[std::size_t(k)][std::size_t(h)] =
                    Vb::toCurrency(Principale::Combinazioni(h, k) * p * Principale::PremioLotto(k, l) * 0.92 / d);
            x.spesa[std::size_t(k)] = Vb::toCurrency(p / d);
        }
        const double p6 = Vb::fromCurrency(Principale::Posta(o.poste, 6, l));
        x.determinato = p6 > 0;
        if (x.determinato) {
            x.premioDeterminato = Vb::toCurrency(p6 * Principale::PremioLotto(0, l) * 0.92 / d);
            for (int p = 1; p <= 5; ++p)
                if (o.posizioni[std::size_t(p)])
                    x.spesa[std::size_t(p + 5)] = Vb::toCurrency(p6 / d);
        }
        const double p7 = Vb::fromCurrency(Principale::Posta(o.poste, 7, l));
        x.ambetto = p7 > 0;
        for (int n = 1; n <= kMassimiAmbetti && x.ambetto; ++n)
            x.premioAmbetti[std::size_t(n)] = Vb::toCurrency(p7 * Principale::PremioLotto(-1, l) * n * 0.92 / d);
        x.spesa[std::size_t(kAmbetto)] = Vb::toCurrency(p7 / d);
        x.ambettoLineare = x.ambetto;
        for (int n = 1; n <= kMassimiAmbetti; ++n)
            x.ambettoLineare = x.ambettoLineare && x.premioAmbetti[std::size_t(n)] == n * x.premioAmbetti[1];
    }
    return t;
}

void aggiornaStorico(Risultato &r)
{
    for (int k = 0; k < kCelle; ++k)
        r.ritardoStorico[std::size_t(k)] = std::max(r.ritardoStorico[std::size_t(k)], r.ritardo[std::size_t(k)]);
}

// A number's series: how many, their ambata wins when it is hit alone, how many are played with
// the estratto determinato and their wins.
struct Numero
{
    Currency premioAmbate = 0;
    Currency premioDeterminati = 0;
    std::int32_t serie = 0;
    std::int32_t determinati = 0;
};

// Series with a proportional ambetto win and their win for one ambetto.
struct AmbettiCoppia
{
    Currency premio = 0;
    std::int32_t quante = 0;
};

// The Lotto run state: the positions each series hits on the wheel being evaluated; the wins
// of the series hit are then summed and added to the tables once per wheel.
class PassoLotto
{
public:
    PassoLotto(const IndiceSerie &x, const Opzioni &o, double d, Risultato &r)
        : m_x(x), m_coppie(x), m_r(r), m_importi(importiLotto(o, d)), m_colpi(x.lunghezza.size(), 0),
          m_toccate(x.lunghezza.size() + 1, 0), m_stato(x.lunghezza.size(), 0)
    {
        sommeAmbetti();
        for (const int l : x.lunghezza) {
            const ImportiLunghezza &i = m_importi[std::size_t(std::clamp(l, 0, kMassimaLunghezzaLotto))];
            for (int k = 1; k < kCelle; ++k)
                m_speseRuota[std::size_t(k)] += i.spesa[std::size_t(k)];
        }
        for (int k = 1; k < kCelle; ++k)
            m_spesaRuota += m_speseRuota[std::size_t(k)];
        for (std::int32_t i = 0; i < std::int32_t(x.lunghezza.size()); ++i)
            if (std::find(m_lunghezze.begin(), m_lunghezze.end(), lunghezza(i)) == m_lunghezze.end())
                m_lunghezze.push_back(lunghezza(i));
        for (int p = 1; p <= 5; ++p)
            m_posizioni[std::size_t(p - 1)] = o.posizioni[std::size_t(p)];
        std::size_t membri = 0;
        for (std::size_t n = 1; n <= 90; ++n) {
            Numero &u = m_numeri[n];
            u.serie = std::int32_t(x.serieDi[n].size());
            membri += x.serieDi[n].size();
            for (const std::int32_t i : x.serieDi[n]) {
                const ImportiLunghezza &im = m_importi[lunghezza(i)];
                u.premioAmbate += im.premio[1][1];
                if (im.determinato) {
                    ++u.determinati;
                    u.premioDeterminati += im.premioDeterminato;
                }
            }
        }
        for (const std::size_t l : m_lunghezze) {
            m_conAmbetto = m_conAmbetto || m_importi[l].ambetto;
            m_conDeterminato = m_conDeterminato || m_importi[l].determinato;
        }
        m_perCoppie = m_conAmbetto || membri > kMembriPerNumero * 90;
        m_perMaschere = !m_conAmbetto && x.lunghezza.size() <= kSerieAMaschera;
        for (std::int32_t i = 0; m_perMaschere && i < std::int32_t(x.lunghezza.size()); ++i)
            m_importiSerie.push_back(&m_importi[lunghezza(i)]);
    }

    // The wins of the series hit on the wheels of one draw, summed in locals before they reach
    // the tables.
    struct Somme
    {
        std::array<std::int32_t, kCelle> esiti{};
        std::array<Currency, kCelle> vinte{};
    };

    // One drawn wheel: its five numbers; its wins join the draw's sums.
    void ruota(const std::uint8_t *n, Riga &riga, Somme &somme)
    {
        ++m_ruote;
        riga.spesa += m_spesaRuota;
        Maschera estratti{0, 0};
        int distinti = 0;
        for (int p = 0; p < 5; ++p) {
            const int x = n[p];
            const bool valido = x >= 1 && x <= 90;
            distinti += valido && !segnato(estratti, x);
            if (valido)
                segna(estratti, x);
        }
        // The two neighbours of each position's number on the ring, and whether they are drawn
        // (for the ambetto only).
        if (m_conAmbetto) {
            m_viciniEstratti = 0;
            m_vicini = {0, 0};
        }
        for (int p = 0; p < 5 && m_conAmbetto; ++p) {
            const int x = std::clamp(int(n[p]), 1, 90);
            m_vicino[std::size_t(2 * p)] = Principale::VicinoSotto(x);
            m_vicino[std::size_t(2 * p + 1)] = Principale::VicinoSopra(x);
            for (int j = 0; j < 2; ++j) {
                m_viciniEstratti |= unsigned(segnato(estratti, m_vicino[std::size_t(2 * p + j)])) << (2 * p + j);
                segna(m_vicini, m_vicino[std::size_t(2 * p + j)]);
            }
        }
        if (distinti == 5 && m_perMaschere)
            perMaschere(n, somme);
        else if (distinti == 5 && m_perCoppie)
            perCoppie(n, somme);
        else
            perNumero(n, somme);
    }

    // The stakes of the drawn wheels walked, which are the same on every wheel, into the tables.
    void chiudi()
    {
        for (int k = 1; k < kCelle; ++k)
            m_r.speseSorte[std::size_t(k)] += m_ruote * m_speseRuota[std::size_t(k)];
        m_ruote = 0;
    }

    // The wins of a draw's wheels into the tables and its row.
    void incassa(const Somme &t, Riga &riga)
    {
        for (std::size_t k = 1; k < std::size_t(kCelle); ++k) {
            if (t.esiti[k] == 0)
                continue;
            m_r.ritardo[k] = 0;
            m_r.frequenza[k] += t.esiti[k];
            riga.esiti[k] += t.esiti[k];
            m_r.vinciteSorte[k] += t.vinte[k];
            riga.vincita += t.vinte[k];
        }
    }

private:

    // Five distinct numbers: every hit counted as an ambata of its series; the series holding
    // two or more of them, marked pair by pair with the positions they hit, are then corrected,
    // and the ambetti of the others added.
    void perCoppie(const std::uint8_t *n, Somme &somme)
    {
        for (int p = 0; p < 5; ++p) {
            const Numero &x = m_numeri[n[p]];
            somme.esiti[1] += x.serie;
            somme.vinte[1] += x.premioAmbate;
            determinato(x, p, somme);
        }
        m_giro += kGiro;
        const bool lineari = !m_ambettiVicini.empty();
        std::size_t toccate = 0;
        for (int p = 0; p < 5; ++p)
            for (int q = p + 1; q < 5; ++q) {
                const std::size_t k = CoppieSerie::chiave(n[p], n[q]);
                if (lineari) {
                    somme.esiti[kAmbetto] += m_ambettiVicini[k].quante;
                    somme.vinte[kAmbetto] += m_ambettiVicini[k].premio;
                }
                toccate = segnaColpi(m_coppie.di(k), std::uint8_t((1U << p) | (1U << q)), toccate);
            }
        // Summed in a local of its own that no store to the run state can reach.
        Somme corrette;
        const std::int32_t *lista = m_toccate.data();
        std::uint8_t *colpi = m_colpi.data();
        std::int32_t *stato = m_stato.data();
        for (std::size_t t = 0; t < toccate; ++t) {
            const std::int32_t i = lista[t];
            stato[i] = m_giro + kCorretta;
            piuColpi(i, std::exchange(colpi[i], std::uint8_t(0)), corrette);
        }
        contaPerColpi(corrette);
        for (std::size_t k = 1; k < std::size_t(kCelle); ++k) {
            somme.esiti[k] += corrette.esiti[k];
            somme.vinte[k] += corrette.vinte[k];
        }
        if (lineari)
            viciniEstratti(n, somme);
        ambettiNonLineari(n, somme);
    }

    // Marks the series of a list with the positions of bit; the list of the series hit grows
    // without a branch.
    std::size_t segnaColpi(std::span<const std::int32_t> serie, std::uint8_t bit, std::size_t toccate)
    {
        std::int32_t *lista = m_toccate.data();
        std::uint8_t *colpi = m_colpi.data();
        for (const std::int32_t i : serie) {
            lista[toccate] = i;
            toccate += colpi[i] == 0;
            colpi[i] |= bit;
        }
        return toccate;
    }

    // The ambetti of the series whose wins grow in proportion to them, summed by pair; for each
    // pair of numbers, those of the pairs of each with a neighbour of the other; the series of
    // the other lengths played with the ambetto, by pair.
    void sommeAmbetti()
    {
        std::vector<bool> lineari(m_x.lunghezza.size());
        std::vector<bool> altre(m_x.lunghezza.size());
        for (std::size_t i = 0; i < lineari.size(); ++i) {
            const ImportiLunghezza &im = m_importi[lunghezza(std::int32_t(i))];
            lineari[i] = im.ambettoLineare;
            altre[i] = im.ambetto && !im.ambettoLineare;
        }
        if (std::find(altre.begin(), altre.end(), true) != altre.end())
            m_altreAmbetti.emplace(m_x, altre);
        if (std::find(lineari.begin(), lineari.end(), true) == lineari.end())
            return;
        const CoppieSerie coppie(m_x, lineari);
        m_ambettiCoppia.assign(CoppieSerie::kCoppie, {});
        for (std::size_t k = 0; k < CoppieSerie::kCoppie; ++k)
            for (const std::int32_t i : coppie.di(k)) {
                ++m_ambettiCoppia[k].quante;
                m_ambettiCoppia[k].premio += m_importi[lunghezza(i)].premioAmbetti[1];
            }
        m_ambettiVicini.assign(CoppieSerie::kCoppie, {});
        for (int a = 1; a <= 90; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                AmbettiCoppia &u = m_ambettiVicini[CoppieSerie::chiave(a, b)];
                for (const auto &[x, y] : {std::pair{a, b}, std::pair{b, a}})
                    for (const int v : {Principale::VicinoSotto(y), Principale::VicinoSopra(y)}) {
                        const AmbettiCoppia &c = ambettiCoppia(x, v);
                        u.quante += c.quante;
                        u.premio += c.premio;
                    }
            }
    }

    // The proportional ambetti of the pair of two numbers (none for one number twice).
    [[nodiscard]] const AmbettiCoppia &ambettiCoppia(int a, int b) const
    {
        static constexpr AmbettiCoppia kNessuno{};
        return a == b ? kNessuno : m_ambettiCoppia[CoppieSerie::chiave(a, b)];
    }

    // A series holding two or more drawn numbers, whose ambate were counted as single hits
    // and, with a proportional ambetto, its pairs of a drawn number and a neighbour as ambetti.
    void piuColpi(std::int32_t i, unsigned segno, Somme &somme)
    {
        const int h = kColpiDaSegno[segno];
        const std::size_t l = lunghezza(i);
        const ImportiLunghezza &im = m_importi[l];
        ++m_perColpi[l][std::size_t(h)];
        const unsigned vicini = ambetti(i, segno, im, somme);
        if (!im.ambettoLineare)
            return;
        // Each hit q with each undrawn neighbour in it of another position.
        const unsigned nonEstratti = vicini & ~m_viciniEstratti;
        const int contati =
            h * kViciniDaSegno[nonEstratti] - kViciniDaSegno[nonEstratti & kViciniDiPosizioni[segno]];
        somme.esiti[kAmbetto] -= contati;
        somme.vinte[kAmbetto] -= contati * im.premioAmbetti[1];
    }

    // The pairs of a drawn number and a drawn neighbour of another position, summed by pair
    // with the proportional ambetti, win none.
    void viciniEstratti(const std::uint8_t *n, Somme &somme)
    {
        for (unsigned e = m_viciniEstratti; e != 0; e &= e - 1) {
            const int v = std::countr_zero(e);
            for (int q = 0; q < 5; ++q) {
                if (q == v / 2)
                    continue;
                const AmbettiCoppia &c = ambettiCoppia(n[q], m_vicino[std::size_t(v)]);
                somme.esiti[kAmbetto] -= c.quante;
                somme.vinte[kAmbetto] -= c.premio;
            }
        }
    }

    // The series of the lengths whose ambetto win is not proportional and that hold exactly one
    // drawn number win an ambetto for each neighbour they hold of another drawn number, when
    // that neighbour is not drawn.
    void ambettiNonLineari(const std::uint8_t *n, Somme &somme)
    {
        if (!m_altreAmbetti)
            return;
        // The undrawn neighbours and the positions they are next to.
        std::array<int, 10> vicino{};
        std::array<int, 10> accanto{};
        int vicini = 0;
        for (int v = 0; v < 10; ++v) {
            vicino[std::size_t(vicini)] = m_vicino[std::size_t(v)];
            accanto[std::size_t(vicini)] = v / 2;
            vicini += !((m_viciniEstratti >> v) & 1U);
        }
        std::size_t toccate = 0;
        for (int q = 0; q < 5; ++q)
            for (int v = 0; v < vicini; ++v) {
                if (accanto[std::size_t(v)] == q)
                    continue;
                const std::size_t k = CoppieSerie::chiave(n[q], vicino[std::size_t(v)]);
                // Without a branch: a series seen first on this wheel starts at one ambetto and
                // joins the list, a corrected one stays as it is, any other gains one.
                for (const std::int32_t i : m_altreAmbetti->di(k)) {
                    const std::int32_t stato = m_stato[std::size_t(i)];
                    const bool nuova = stato < m_giro;
                    const bool corretta = stato == m_giro + kCorretta;
                    m_stato[std::size_t(i)] = nuova ? m_giro + 1 : stato + !corretta;
                    m_toccate[toccate] = i;
                    toccate += nuova;
                }
            }
        for (std::size_t t = 0; t < toccate; ++t) {
            const std::int32_t i = m_toccate[t];
            const int a = m_stato[std::size_t(i)] - m_giro;
            somme.esiti[kAmbetto] += a;
            somme.vinte[kAmbetto] += m_importi[lunghezza(i)].premioAmbetti[std::size_t(std::min(a, kMassimiAmbetti))];
        }
    }

    // Five distinct numbers and few series, none with the ambetto: each series' hits by its mask.
    void perMaschere(const std::uint8_t *n, Somme &somme)
    {
        if (m_conDeterminato)
            for (int p = 0; p < 5; ++p)
                determinato(m_numeri[n[p]], p, somme);
        // Without a branch on the hits, which half of the wheels have (a missed series adds
        // the zeros of its tables).
        for (std::size_t i = 0; i < m_x.maschera.size(); ++i) {
            // Five bit tests: without a popcount instruction in the baseline they cost less.
            const Maschera &m = m_x.maschera[i];
            std::size_t h = 0;
            for (int p = 0; p < 5; ++p)
                h += segnato(m, n[p]);
            const ImportiLunghezza &im = *m_importiSerie[i];
            for (std::size_t k = 1; k <= 5; ++k) {
                somme.esiti[k] += kBinomiali[h][k];
                somme.vinte[k] += im.premio[k][h];
            }
        }
    }

    // Any other wheel: the series holding each number, marked position by position.
    void perNumero(const std::uint8_t *n, Somme &somme)
    {
        std::size_t toccate = 0;
        for (int p = 0; p < 5; ++p)
            toccate = colpi(n[p], p, toccate, somme);
        for (std::size_t t = 0; t < toccate; ++t) {
            const std::int32_t i = m_toccate[t];
            conta(i, std::exchange(m_colpi[std::size_t(i)], std::uint8_t(0)), somme);
        }
    }

    // Marks the series holding the number of a position (0..4).
    std::size_t colpi(int numero, int posizione, std::size_t toccate, Somme &somme)
    {
        if (numero < 1 || numero > 90)
            return toccate;
        toccate = segnaColpi(m_x.serieDi[std::size_t(numero)], std::uint8_t(1U << posizione), toccate);
        determinato(m_numeri[std::size_t(numero)], posizione, somme);
        return toccate;
    }

    // Estratto determinato: every series holding the number wins it once.
    void determinato(const Numero &x, int posizione, Somme &somme) const
    {
        const auto k = std::size_t(posizione + 6);
        const bool giocata = m_posizioni[std::size_t(posizione)];
        somme.esiti[k] += giocata ? x.determinati : 0;
        somme.vinte[k] += giocata ? x.premioDeterminati : 0;
    }

    [[nodiscard]] std::size_t lunghezza(std::int32_t i) const
    {
        return std::size_t(std::clamp(m_x.lunghezza[std::size_t(i)], 0, kMassimaLunghezzaLotto));
    }

    // A series hit on the positions of segno: its wins of kinds 1..5 and its ambetti.
    void conta(std::int32_t i, unsigned segno, Somme &t)
    {
        const int h = kColpiDaSegno[segno];
        const ImportiLunghezza &im = m_importi[lunghezza(i)];
        for (int k = 1; k <= 5; ++k) {
            t.esiti[std::size_t(k)] += kBinomiali[std::size_t(h)][std::size_t(k)];
            t.vinte[std::size_t(k)] += im.premio[std::size_t(k)][std::size_t(h)];
        }
        ambetti(i, segno, im, t);
    }

    // The series holding two or more drawn numbers counted by length and hits, with their
    // ambate already counted as single hits: their wins of kinds 1..5, the counts cleared.
    void contaPerColpi(Somme &t)
    {
        for (const std::size_t l : m_lunghezze)
            for (std::size_t h = 2; h <= 5; ++h) {
                const std::int32_t c = std::exchange(m_perColpi[l][h], 0);
                if (c == 0)
                    continue;
                const ImportiLunghezza &im = m_importi[l];
                for (std::size_t k = 1; k <= 5; ++k) {
                    t.esiti[k] += c * kBinomiali[h][k];
                    t.vinte[k] += c * im.premio[k][h];
                }
                t.esiti[1] -= c * std::int32_t(h);
                t.vinte[1] -= c * std::int32_t(h) * im.premio[1][1];
            }
    }

    // The ambetti of a series hit on the positions of segno: the neighbours in it of each
    // number drawn and missed, times the hits that are not that neighbour. Gives the
    // neighbours it holds (none looked at without the ambetto).
    unsigned ambetti(std::int32_t i, unsigned segno, const ImportiLunghezza &im, Somme &t) const
    {
        if (!im.ambetto)
            return 0;
        const Maschera &m = m_x.maschera[std::size_t(i)];
        if (((m[0] & m_vicini[0]) | (m[1] & m_vicini[1])) == 0)
            return 0;
        const int h = kColpiDaSegno[segno];
        unsigned vicini = 0;
        for (int v = 0; v < 10; ++v)
            vicini |= unsigned(m_x.contiene(i, m_vicino[std::size_t(v)])) << v;
        const unsigned diMancati = vicini & kViciniDiPosizioni[~segno & 31U];
        const int ambetti = h * kViciniDaSegno[diMancati] - kViciniDaSegno[diMancati & m_viciniEstratti];
        t.esiti[kAmbetto] += ambetti;
        t.vinte[kAmbetto] += im.premioAmbetti[std::size_t(std::min(ambetti, kMassimiAmbetti))];
        return vicini;
    }

    // Without the ambetto, a system whose numbers lie in this many series each on average, or
    // fewer, is walked number by number on every wheel: the lists of the series of five numbers
    // are then shorter than the work of the ten pairs.
    static constexpr std::size_t kMembriPerNumero = 4;
    // Without the ambetto, up to this many series are each looked at on every wheel by mask.
    static constexpr std::size_t kSerieAMaschera = 16;

    const IndiceSerie &m_x;
    const CoppieSerie m_coppie;
    Risultato &m_r;
    std::array<ImportiLunghezza, kMassimaLunghezzaLotto + 1> m_importi;
    std::array<Currency, kCelle> m_speseRuota{};
    Currency m_spesaRuota = 0;
    std::int64_t m_ruote = 0; // drawn wheels walked whose stakes are not in the tables yet
    std::vector<std::uint8_t> m_colpi; // the positions hit, one bit each
    std::vector<std::int32_t> m_toccate;
    std::array<int, 10> m_vicino{};
    unsigned m_viciniEstratti = 0; // one bit per neighbour drawn
    Maschera m_vicini{0, 0};       // the neighbours, one bit per number
    std::array<Numero, 91> m_numeri{};
    std::vector<std::size_t> m_lunghezze; // the lengths of the series, each once
    bool m_conAmbetto = false;            // some series is played with the ambetto
    bool m_conDeterminato = false;        // some series is played with the estratto determinato
    bool m_perMaschere = false;           // five distinct numbers walked series by series
    std::vector<const ImportiLunghezza *> m_importiSerie; // by series, when walked so
    bool m_perCoppie = true;              // five distinct numbers walked pair by pair
    // The series of a wheel holding two or more drawn numbers, by length and hits.
    std::array<std::array<std::int32_t, 6>, kMassimaLunghezzaLotto + 1> m_perColpi{};
    std::array<bool, 5> m_posizioni{}; // estratto determinato played on positions 1..5
    // By pair: the series with a proportional ambetto win, and their win for one ambetto.
    std::vector<AmbettiCoppia> m_ambettiCoppia;
    // By pair of numbers a, b: the sums of the pairs of a with a neighbour of b and of b with a
    // neighbour of a.
    std::vector<AmbettiCoppia> m_ambettiVicini;
    // The series of the other lengths played with the ambetto, by pair.
    std::optional<CoppieSerie> m_altreAmbetti;
    // Per series: the wheel's stamp m_giro plus its ambetti when seen on that wheel, or plus
    // kCorretta when it holds two or more drawn numbers; below m_giro when not seen.
    static constexpr std::int32_t kGiro = 16;
    static constexpr std::int32_t kCorretta = kGiro - 1;
    std::vector<std::int32_t> m_stato;
    std::int32_t m_giro = 0;
};

// Walks the active draws of the range, one row each: riempi fills draw c's row, which then
// joins the result; false when stopped from the progress.
template <typename Riempi>
bool righeEstrazioni(const cl_archivio &a, const Opzioni &o, Progress &p, Risultato &r, Riempi riempi)
{
    const std::int32_t ogni = passoAvanzamento(o.prima, o.ultima);
    r.righe.reserve(std::size_t(std::max(0, o.ultima - o.prima + 1)));
    // The next multiple of the step, where the progress is reported.
    std::int32_t avanzamento = o.prima + (ogni - o.prima % ogni) % ogni;
    for (std::int32_t c = o.prima; c <= o.ultima; ++c) {
        if (c == avanzamento) {
            avanzamento += ogni;
            if (p.doPercent(o.prima, o.ultima, c))
                return false;
        }
        if (!a.getEstrProc(c))
            continue;
        Riga riga;
        riga.estrazione = c;
        riempi(c, riga);
        r.righe.push_back(riga);
    }
    return true;
}

bool spoglioLotto(const IndiceSerie &x, const cl_archivio &a, const Opzioni &o, Progress &p, Risultato &r)
{
    std::array<bool, 12> giocate = o.ruote;
    if (o.tutte) {
        giocate.fill(false);
        std::fill(giocate.begin() + 1, giocate.begin() + 11, true);
    }
    PassoLotto passo(x, o, o.tutte ? 10.0 : 1.0, r);
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    Currency utile = 0;
    r.grafico.assign(std::size_t(o.ultima - o.prima + 1), Punto{});
    const bool completo = righeEstrazioni(a, o, p, r, [&](std::int32_t c, Riga &riga) {
        const std::uint8_t *numeri = m.riga(c);
        const auto estratta = [&](int w) { return numeri && numeri[(w - 1) * 5] > 0; };
        bool qualcuna = false;
        for (int w = 1; w <= 11; ++w)
            qualcuna = qualcuna || (giocate[std::size_t(w)] && estratta(w));
        if (qualcuna) {
            for (int k = 1; k < kCelle; ++k)
                ++r.ritardo[std::size_t(k)];
            PassoLotto::Somme somme;
            for (int w = 1; w <= 11; ++w)
                if (giocate[std::size_t(w)] && estratta(w))
                    passo.ruota(numeri + (w - 1) * 5, riga, somme);
            passo.incassa(somme, riga);
            aggiornaStorico(r);
        }
        if (riga.vincita > riga.spesa)
            ++r.estrazioniInUtile;
        utile += riga.vincita - riga.spesa;
        r.grafico[std::size_t(c - o.prima)] = Punto{c, utile, true};
    });
    passo.chiudi();
    if (!completo)
        return false;
    for (int k = 1; k < kCelle; ++k) {
        r.vinciteSorte[0] += r.vinciteSorte[std::size_t(k)];
        r.speseSorte[0] += r.speseSorte[std::size_t(k)];
    }
    return true;
}

bool altriGiochi(const IndiceSerie &x, const cl_archivio &a, const Opzioni &o, Progress &p, Risultato &r)
{
    const int ne = a.getNE();
    const bool superena = o.gioco == 1;
    Currency costo = 0;
    if (superena)
        for (const int l : x.lunghezza)
            costo += Vb::toCurrency(Vb::fromCurrency(o.colonnaSE) * Principale::Combinazioni(l, 6));
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int celle = (r.smax - r.smin + 1) * (r.nb + 1);
    return righeEstrazioni(a, o, p, r, [&](std::int32_t c, Riga &riga) {
        if (m.at(c, 1) > 0) {
            for (int k = 0; k < celle; ++k)
                ++r.ritardo[std::size_t(k)];
            r.speseSorte[0] += costo;
            std::array<std::uint64_t, 2> estratti{0, 0};
            std::array<std::uint64_t, 2> bonus{0, 0};
            for (int q = 1; q <= ne + r.nb; ++q) {
                const int n = m.at(c, q);
                if (n >= 1 && n <= 90)
                    (q <= ne ? estratti : bonus)[std::size_t(n >> 6)] |= std::uint64_t(1) << (n & 63);
            }
            for (std::size_t i = 0; i < x.maschera.size(); ++i) {
                const auto &s = x.maschera[i];
                const int h = std::popcount(s[0] & estratti[0]) + std::popcount(s[1] & estratti[1]);
                int b = std::popcount(s[0] & bonus[0]) + std::popcount(s[1] & bonus[1]);
                if (superena && h != 5)
                    b = 0;
                if (h < r.smin || h > r.smax)
                    continue;
                const auto k = std::size_t(r.cella(h, b));
                r.ritardo[k] = 0;
                ++r.frequenza[k];
                ++riga.esiti[k];
                r.ultimaUscita[k] = c;
            }
            aggiornaStorico(r);
        }
    });
}

} // namespace

Verifica verifica(const cl_sistema &s, const cl_archivio &a, const Opzioni &o)
{
    if (std::int64_t(o.ultima) - o.prima + 1 > kMassimoEstrazioni)
        return Verifica::TroppeEstrazioni;
    if (s.num1min < a.getNMINDASEL() || s.num1max > a.getNMAXDASEL())
        return Verifica::LunghezzeNonGiocabili;
    return Verifica::Valida;
}

QString testoLunghezzeNonGiocabili(const cl_archivio &a, int gioco)
{
    return QStringLiteral("Il sistema contiene formazioni con un numero di numeri non giocabili per il gioco scelto.\r\n"
                          "I limiti per il gioco ")
           + Principale::NomeGioco(gioco) + QStringLiteral(" sono:\r\nNumero numeri minimo per colonna: ")
           + QString::number(a.getNMINDASEL()) + QStringLiteral("\r\nNumero numeri massimo per colonna: ")
           + QString::number(a.getNMAXDASEL());
}

QString testoTroppeEstrazioni()
{
    return QStringLiteral("Selezionare al massimo 20000 estrazioni per lo spoglio al fine di ridurre l'utilizzo "
                          "della memoria impegnata");
}

std::int32_t passoAvanzamento(std::int32_t prima, std::int32_t ultima)
{
    const auto passo = std::int32_t(Vb::roundHalfEven(double(ultima - prima + 1) / 80.0));
    return passo < 1 ? 1 : passo;
}

Risultato esegui(const cl_sistema &s, const cl_archivio &a, const Opzioni &o, Progress &p)
{
    Risultato r;
    r.gioco = o.gioco;
    r.prima = o.prima;
    r.ultima = o.ultima;
    if (o.gioco == 0) {
        r.tutte = o.tutte;
        r.numeroRuote = o.tutte ? 1 : int(std::count(o.ruote.begin() + 1, o.ruote.end(), true));
    } else {
        r.smin = o.gioco == 1 ? 1 : a.getSORTEVINCMIN();
        r.smax = a.getSORTEVINCMAX();
        r.nb = a.getNB();
    }
    const IndiceSerie x(s);
    r.interrotto = !(o.gioco == 0 ? spoglioLotto(x, a, o, p, r) : altriGiochi(x, a, o, p, r));
    return r;
}

} // namespace SpoglioStorico
