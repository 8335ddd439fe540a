#include "generator/datigeneratore.h"

#include "generator/enumerazionepremi.h"
#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"

#include <core/combinatoria.h>

#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <utility>
#include <limits>

namespace generatore {

namespace {

// Prizes gathered before their counts are updated together.
constexpr int DimensioneLotto = 128;
// Full columns of at most this many positions, with at most this many prizes, take their
// ranks from a list of index subsets.
constexpr int MassimoIndici = 16;
constexpr std::int64_t MassimiSottoinsiemi = 4096;
// The rank of the target picked by the i indices c: 1 plus a term per index (termini[j][x]:
// index x picked as the (j+1)-th).
[[gnu::always_inline]] inline std::int64_t RangoDaTermini(const std::int64_t (*termini)[MassimoIndici], const int *c,
                                                          int i)
{
    std::int64_t r = 1;
    for (int j = 0; j < i; ++j)
        r += termini[j][c[j]];
    return r;
}

// The ranks of the index subsets listed in [c, fine), I indices each: one loop, its inner sum
// unrolled.
template <int I, typename Foglia>
[[gnu::always_inline]] inline void SommeSottoinsiemi(const std::int64_t (*termini)[MassimoIndici], const int *c,
                                                     const int *fine, Foglia &foglia)
{
    for (; c != fine; c += I)
        if (foglia(RangoDaTermini(termini, c, I)))
            return;
}

// The I-subsets of the indices 0..N-1 in lexicographic order, worked out at compile time.
template <int N, int I>
constexpr auto IndiciFissi()
{
    constexpr auto quanti = [] {
        std::size_t c = 1;
        for (int j = 1; j <= I; ++j)
            c = c * static_cast<std::size_t>(N - I + j) / static_cast<std::size_t>(j);
        return c;
    }();
    std::array<std::array<int, I>, quanti> out{};
    std::array<int, I> c{};
    for (int j = 0; j < I; ++j)
        c[static_cast<std::size_t>(j)] = j;
    for (std::size_t q = 0; q < quanti; ++q) {
        out[q] = c;
        Principale::SottoinsiemeSuccessivo(c.data(), I, N);
    }
    return out;
}

// SommeSottoinsiemi for full columns of N slots: every subset spelled out, its terms read at
// fixed places of the table.
template <int N, int I, typename Foglia, std::size_t... S>
[[gnu::always_inline]] inline void SommeFisse(const std::int64_t (*termini)[MassimoIndici], Foglia &foglia,
                                              std::index_sequence<S...>)
{
    static constexpr auto indici = IndiciFissi<N, I>();
    (void)(foglia(RangoDaTermini(termini, indici[S].data(), I)) || ...);
}

template <int N, int I, typename Foglia>
[[gnu::always_inline]] inline void SommeFisse(const std::int64_t (*termini)[MassimoIndici], Foglia &foglia)
{
    SommeFisse<N, I>(termini, foglia, std::make_index_sequence<IndiciFissi<N, I>().size()>());
}

// SommeFisse for the usual columns of 5 to 8 numbers with targets of 2 to 4 numbers; false for
// any other.
template <typename Foglia>
[[gnu::always_inline]] inline bool SommeColonneUsuali(int n, int i, const std::int64_t (*termini)[MassimoIndici],
                                                      Foglia &foglia)
{
    switch (n * 16 + i) {
    case 5 * 16 + 2: SommeFisse<5, 2>(termini, foglia); return true;
    case 5 * 16 + 3: SommeFisse<5, 3>(termini, foglia); return true;
    case 5 * 16 + 4: SommeFisse<5, 4>(termini, foglia); return true;
    case 6 * 16 + 2: SommeFisse<6, 2>(termini, foglia); return true;
    case 6 * 16 + 3: SommeFisse<6, 3>(termini, foglia); return true;
    case 6 * 16 + 4: SommeFisse<6, 4>(termini, foglia); return true;
    case 7 * 16 + 2: SommeFisse<7, 2>(termini, foglia); return true;
    case 7 * 16 + 3: SommeFisse<7, 3>(termini, foglia); return true;
    case 7 * 16 + 4: SommeFisse<7, 4>(termini, foglia); return true;
    case 8 * 16 + 2: SommeFisse<8, 2>(termini, foglia); return true;
    case 8 * 16 + 3: SommeFisse<8, 3>(termini, foglia); return true;
    case 8 * 16 + 4: SommeFisse<8, 4>(termini, foglia); return true;
    default: return false;
    }
}

// The store is sized up front for at most this many columns; beyond it grows by doubling.
constexpr std::int64_t MassimoRiservato = std::int64_t{1} << 22;
// The g-subsets held are kept as bits only up to this many of them.
constexpr std::int64_t MassimiGruppi = std::int64_t{1} << 22;

} // namespace

bool cl_DatiGeneratore::inizia()
{
    interrotto = false;
    svuotaColonne();
    colonnaCorrente.assign(static_cast<std::size_t>(lunghezzaColonna) + 1, 0);
    numTarget = Binomiale(numNumeri, numeriDaIndovinare);
    targetDaCoprire = targetScoperti = scopertiAmmessi = targetValutati = 0;
    conteggioCopertura.clear();
    targetRichiesti.clear();
    if (numTarget <= 0 || numTarget > std::numeric_limits<std::int32_t>::max())
        return false;
    targetRichiesti.assign(static_cast<std::size_t>(numTarget) + 1, false);
    return true;
}

void cl_DatiGeneratore::svuotaColonne()
{
    m_matrice.clear();
    m_appartenenza.clear();
    m_righeAppartenenza = 0;
    m_numColonne = 0;
    std::fill(std::begin(m_frequenza), std::end(m_frequenza), 0);
    std::fill(m_gruppi.begin(), m_gruppi.end(), 0);
}

void cl_DatiGeneratore::iniziaConteggi()
{
    m_aBit = false;
    m_appartenenzaDifferita = false;
    m_coperti = {};
    m_gruppi = {};
    m_gruppiValidi = false;
    conteggioCopertura.assign(static_cast<std::size_t>(numTarget) + 1, 0);
    targetScoperti = targetDaCoprire;
}

void cl_DatiGeneratore::RicontaCopertura()
{
    if (m_aBit)
        return;
    std::fill(conteggioCopertura.begin(), conteggioCopertura.end(), 0);
    targetScoperti = targetDaCoprire;
    int posizioni[MaxPosizioni];
    for (std::int64_t c = 1; c <= m_numColonne; ++c) {
        colonna(c, posizioni);
        premiColonna(posizioni, [this](std::int64_t r) {
            aggiungiPremio(r);
            return false;
        });
    }
}

void cl_DatiGeneratore::iniziaCoperturaABit()
{
    conteggioCopertura = {};
    m_coperti.assign(static_cast<std::size_t>(numTarget) / 64 + 1, 0);
    m_aBit = true;
    // Only the walk at g < i reads the membership while the bits stand.
    m_appartenenzaDifferita = sorteGarantita == numeriDaIndovinare;
    targetScoperti = targetDaCoprire;
    preparaSottoinsiemi();
    const std::int64_t gruppi = Binomiale(numNumeri, sorteGarantita);
    m_gruppiValidi = sorteGarantita >= 1 && sorteGarantita < numeriDaIndovinare && gruppi <= MassimiGruppi;
    m_gruppi.assign(m_gruppiValidi ? static_cast<std::size_t>(gruppi) / 64 + 1 : 0, 0);
    // The columns already stored are marked as well.
    for (std::int64_t c = 1; m_gruppiValidi && c <= m_numColonne; ++c)
        segnaGruppi(m_matrice.data() + static_cast<std::size_t>((c - 1) * lunghezzaColonna));
}

void cl_DatiGeneratore::preparaSottoinsiemi()
{
    m_sottoinsiemi.clear();
    const int k = lunghezzaColonna;
    const int i = numeriDaIndovinare;
    if (sorteGarantita != i || i < 1 || k < i || k > MassimoIndici || Binomiale(k, i) > MassimiSottoinsiemi)
        return;
    // The i-subsets of the indices 0..k-1 in lexicographic order, the order
    // PerOgniSottoinsiemeOrdinato visits them in.
    int c[MaxTarget];
    for (int j = 0; j < i; ++j)
        c[j] = j;
    do
        m_sottoinsiemi.insert(m_sottoinsiemi.end(), c, c + i);
    while (Principale::SottoinsiemeSuccessivo(c, i, k) >= 0);
}

void cl_DatiGeneratore::liberaConteggi()
{
    conteggioCopertura = {};
    m_coperti = {};
    m_sottoinsiemi = {};
    m_gruppi = {};
    m_gruppiValidi = false;
    m_aBit = false;
    m_appartenenzaDifferita = false;
    if (condizionamentoAttivo)
        targetRichiesti = {};
}

void cl_DatiGeneratore::riservaColonne(std::int64_t n)
{
    n = std::min(n, MassimoRiservato);
    try {
        m_matrice.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(lunghezzaColonna));
        if (!m_appartenenzaDifferita)
            m_appartenenza.reserve(static_cast<std::size_t>(n) * paroleColonna());
    } catch (const std::exception &) {
        // Only a hint: the store still grows by doubling.
    }
}

template <typename F>
void cl_DatiGeneratore::perColonneConEsattamente(const int *posizioni, int n, int quanti, F &&f) const
{
    // The (distinct) positions as a bit mask: a column holds exactly `quanti` of them when
    // exactly n - quanti bits of the mask are missing from it.
    assicuraAppartenenza();
    const std::size_t parole = paroleColonna();
    std::uint64_t maschera[MaxPosizioni / 64 + 1] = {};
    for (int j = 0; j < n; ++j)
        maschera[posizioni[j] / 64] |= std::uint64_t{1} << (posizioni[j] % 64);
    const int assenti = n - quanti;
    const std::uint64_t *w = m_appartenenza.data();
    if (assenti == 0 && parole == 2) {
        // All of them held: the common case of a covered prefix, with no bit counting.
        for (std::int64_t c = 1; c <= m_numColonne; ++c, w += parole)
            if ((w[0] & maschera[0]) == maschera[0] && (w[1] & maschera[1]) == maschera[1] && f(c))
                return;
        return;
    }
    for (std::int64_t c = 1; c <= m_numColonne; ++c, w += parole) {
        int mancano = 0;
        for (std::size_t p = 0; p < parole && mancano <= assenti; ++p)
            for (std::uint64_t x = maschera[p] & ~w[p]; x != 0 && mancano <= assenti; x &= x - 1)
                ++mancano;
        if (mancano == assenti && f(c))
            return;
    }
}

bool cl_DatiGeneratore::colonnaConEsattamente(const int *posizioni, int n, int quanti) const
{
    bool trovata = false;
    if (n == quanti && n == sorteGarantita && gruppoTenuto(posizioni, trovata))
        return trovata;
    perColonneConEsattamente(posizioni, n, quanti, [&](std::int64_t) { return trovata = true; });
    return trovata;
}

void cl_DatiGeneratore::colonneConEsattamente(const int *posizioni, int n, int quanti,
                                              std::vector<std::int64_t> &elenco) const
{
    elenco.clear();
    perColonneConEsattamente(posizioni, n, quanti, [&](std::int64_t c) {
        elenco.push_back(c);
        return false;
    });
}

// False when the bits of the g-subsets cannot answer (not kept, or positions repeated or out
// of range); otherwise `tenuto` tells whether a column holds the g positions.
bool cl_DatiGeneratore::gruppoTenuto(const int *posizioni, bool &tenuto) const
{
    if (!m_gruppiValidi)
        return false;
    const int g = sorteGarantita;
    for (int j = 0; j < g; ++j)
        if (posizioni[j] < 1 || posizioni[j] > numNumeri)
            return false;
    int a[MaxTarget];
    PosizioniOrdinate(posizioni, g, a);
    for (int j = 1; j < g; ++j)
        if (a[j] == a[j - 1])
            return false;
    const auto r = static_cast<std::size_t>(RangoTarget(a, g));
    tenuto = (m_gruppi[r / 64] >> (r % 64)) & 1U;
    return true;
}

// Marks the g-subsets of the distinct positions 1..v among the k slots.
template <typename Cella>
void cl_DatiGeneratore::segnaGruppi(const Cella *slot)
{
    std::uint64_t maschera[MaxPosizioni / 64 + 1] = {};
    for (int s = 0; s < lunghezzaColonna; ++s) {
        const int p = slot[s];
        if (p >= 1 && p <= numNumeri)
            maschera[p / 64] |= std::uint64_t{1} << (p % 64);
    }
    int posizioni[MaxPosizioni + 1];
    int n = 0;
    for (int w = 0; w <= MaxPosizioni / 64; ++w)
        for (std::uint64_t x = maschera[w]; x != 0; x &= x - 1)
            posizioni[n++] = w * 64 + std::countr_zero(x);
    std::uint64_t *bit = m_gruppi.data();
    auto segna = [bit](std::int64_t r) {
        const auto t = static_cast<std::size_t>(r);
        bit[t / 64] |= std::uint64_t{1} << (t % 64);
        return false;
    };
    PerOgniSottoinsiemeOrdinato(posizioni, n, sorteGarantita, segna);
}

void cl_DatiGeneratore::completaAppartenenza() const
{
    m_appartenenza.resize(static_cast<std::size_t>(m_numColonne) * paroleColonna());
    if (paroleColonna() > 0)
        for (std::int64_t c = m_righeAppartenenza + 1; c <= m_numColonne; ++c)
            aggiornaAppartenenza(c);
    m_righeAppartenenza = m_numColonne;
}

void cl_DatiGeneratore::aggiornaAppartenenza(std::int64_t c) const
{
    const std::size_t parole = paroleColonna();
    if (parole == 0)
        return;
    std::uint64_t *w = m_appartenenza.data() + static_cast<std::size_t>(c - 1) * parole;
    std::fill(w, w + parole, 0);
    for (int s = 1; s <= lunghezzaColonna; ++s) {
        const int p = cella(c, s);
        if (p != 0)
            w[p / 64] |= std::uint64_t{1} << (p % 64);
    }
}

void cl_DatiGeneratore::colonna(std::int64_t c, int *posizioni) const
{
    for (int s = 1; s <= lunghezzaColonna; ++s)
        posizioni[s - 1] = cella(c, s);
}

bool cl_DatiGeneratore::chiediControllo()
{
    if (controllo && controllo())
        interrotto = true;
    return interrotto;
}

bool cl_DatiGeneratore::PerOgniPremio(std::span<const int> colonna,
                                      const std::function<bool(std::int64_t)> &f) const
{
    return PerOgniPremioDi(colonna.data(), static_cast<int>(colonna.size()), numNumeri, sorteGarantita,
                           numeriDaIndovinare, f);
}

template <typename Foglia>
bool cl_DatiGeneratore::premiColonna(const int *colonna, Foglia &&foglia)
{
    return PerOgniPremioDi(colonna, lunghezzaColonna, numNumeri, sorteGarantita, numeriDaIndovinare, foglia);
}

void cl_DatiGeneratore::EstraiColonnaCasuale(FonteCasuale &caso)
{
    bool preso[MaxPosizioni + 1] = {};
    for (int s = 1; s <= lunghezzaColonna; ++s) {
        int p = 0;
        do
            p = caso.posizione(numNumeri);
        while (preso[p]);
        preso[p] = true;
        colonnaCorrente[static_cast<std::size_t>(s)] = p;
    }
}

void cl_DatiGeneratore::MemorizzaColonna()
{
    ++m_numColonne;
    // Both stores grow by doubling.
    const std::size_t inizio = m_matrice.size();
    m_matrice.resize(inizio + static_cast<std::size_t>(lunghezzaColonna));
    std::uint8_t *cella = m_matrice.data() + inizio;
    for (int s = 1; s <= lunghezzaColonna; ++s) {
        const int p = colonnaCorrente[static_cast<std::size_t>(s)];
        cella[s - 1] = static_cast<std::uint8_t>(p);
        if (p != 0)
            ++m_frequenza[p];
    }
    if (!m_appartenenzaDifferita)
        assicuraAppartenenza();
    if (!riduzioneAttiva)
        return;
    if (m_aBit) {
        if (m_gruppiValidi)
            segnaGruppi(colonnaCorrente.data() + 1);
        segnaPremiABit();
        return;
    }
    // The counts are read far apart: the ranks are gathered in batches and their counts
    // fetched together before they are updated.
    std::int64_t lotto[DimensioneLotto];
    int n = 0;
    premiColonna(colonnaCorrente.data() + 1, [&](std::int64_t r) {
        if (verificaStop())
            return true;
        lotto[n++] = r;
        if (n == DimensioneLotto) {
            aggiungiPremi(lotto, n);
            n = 0;
        }
        return false;
    });
    aggiungiPremi(lotto, n);
}

void cl_DatiGeneratore::segnaPremiABit()
{
    if (interrotto)
        return;
    const int *colonna = colonnaCorrente.data() + 1;
    if (sorteGarantita == numeriDaIndovinare) {
        int posizioni[MaxPosizioni + 1];
        const int n = PosizioniOrdinate(colonna, lunghezzaColonna, posizioni);
        const int i = numeriDaIndovinare;
        if (n == lunghezzaColonna && !m_sottoinsiemi.empty()) {
            // A full column: each rank is the sum of a term per index of the subset, read
            // from a small table of the column, without a branch.
            std::int64_t termini[MaxTarget][MassimoIndici];
            const TabellaBinomiali &t = Binomiali();
            for (int j = 0; j < i; ++j)
                for (int x = 0; x < n; ++x)
                    termini[j][x] = t[static_cast<std::size_t>(posizioni[x] - 1)][static_cast<std::size_t>(j + 1)];
            segnaPremiABitCon([&](auto &foglia) {
                const int *c = m_sottoinsiemi.data();
                const int *fine = c + m_sottoinsiemi.size();
                if (SommeColonneUsuali(n, i, termini, foglia))
                    return;
                switch (i) {
                case 2: SommeSottoinsiemi<2>(termini, c, fine, foglia); return;
                case 3: SommeSottoinsiemi<3>(termini, c, fine, foglia); return;
                case 4: SommeSottoinsiemi<4>(termini, c, fine, foglia); return;
                case 5: SommeSottoinsiemi<5>(termini, c, fine, foglia); return;
                default: break;
                }
                for (; c != fine; c += i)
                    if (foglia(RangoDaTermini(termini, c, i)))
                        return;
            }, Binomiale(n, i));
            return;
        }
        // Its own loop, so that the step counters stay in registers.
        segnaPremiABitCon([&](auto &foglia) { PerOgniSottoinsiemeOrdinato(posizioni, n, i, foglia); },
                          i >= 1 ? Binomiale(n, i) : 0);
    } else {
        segnaPremiABitCon([&](auto &foglia) { premiColonna(colonna, foglia); }, -1);
    }
}

template <typename Visita>
void cl_DatiGeneratore::segnaPremiABitCon(Visita &&visita, std::int64_t premi)
{
    // As verificaStop for each prize, with the steps and the newly covered targets kept in
    // registers; the controller sees them up to date when it is asked. The bits of C(90, 4)
    // targets lie in the nearer caches, so each prize is a test and a set.
    std::uint32_t passi = m_passiControllo;
    std::int64_t nuovi = 0;
    std::uint64_t *bit = m_coperti.data();
    const bool tutti = !(condizionamentoAttivo || sorgenteFile);
    const auto segna = [bit](std::size_t t) __attribute__((always_inline)) {
        std::uint64_t &w = bit[t / 64];
        const std::uint64_t prima = w;
        w = prima | std::uint64_t{1} << (t % 64);
        // Without a branch on the bit, which no predictor guesses.
        return static_cast<std::int64_t>((~prima >> (t % 64)) & 1U);
    };
    if (tutti && premi >= 0 && static_cast<std::int64_t>(passi & 4095U) + premi < 4096) {
        // The column's steps reach no question: its prizes go without counting them one by one.
        auto senzaPassi = [&](std::int64_t r) __attribute__((always_inline)) {
            nuovi += segna(static_cast<std::size_t>(r));
            return false;
        };
        visita(senzaPassi);
        m_passiControllo = passi + static_cast<std::uint32_t>(premi);
        targetScoperti -= nuovi;
        return;
    }
    auto foglia = [&](std::int64_t r) __attribute__((always_inline)) {
        if ((++passi & 4095U) == 0) {
            m_passiControllo = passi;
            targetScoperti -= nuovi;
            nuovi = 0;
            if (chiediControllo())
                return true;
        }
        const auto t = static_cast<std::size_t>(r);
        const std::int64_t nuovo = segna(t);
        nuovi += tutti ? nuovo : (nuovo != 0 && targetRichiesti[t] ? 1 : 0);
        return false;
    };
    visita(foglia);
    m_passiControllo = passi;
    targetScoperti -= nuovi;
}

void cl_DatiGeneratore::aggiungiPremi(const std::int64_t *ranghi, int n)
{
    for (int j = 0; j < n; ++j)
        __builtin_prefetch(conteggioCopertura.data() + ranghi[j], 1);
    for (int j = 0; j < n; ++j)
        aggiungiPremio(ranghi[j]);
}

void cl_DatiGeneratore::TogliCopertura(std::int64_t c)
{
    int posizioni[MaxPosizioni];
    colonna(c, posizioni);
    premiColonna(posizioni, [this](std::int64_t r) {
        togliPremio(r);
        return false;
    });
}

void cl_DatiGeneratore::EliminaColonna(std::int64_t c)
{
    m_gruppiValidi = false;
    assicuraAppartenenza();
    for (int s = 1; s <= lunghezzaColonna; ++s)
        if (cella(c, s) != 0)
            --m_frequenza[cella(c, s)];
    const auto k = static_cast<std::ptrdiff_t>(lunghezzaColonna);
    m_matrice.erase(m_matrice.begin() + (c - 1) * k, m_matrice.begin() + c * k);
    const auto parole = static_cast<std::ptrdiff_t>(paroleColonna());
    m_appartenenza.erase(m_appartenenza.begin() + (c - 1) * parole, m_appartenenza.begin() + c * parole);
    --m_numColonne;
    m_righeAppartenenza = m_numColonne;
}

void cl_DatiGeneratore::RimuoviColonna(std::int64_t c)
{
    if (riduzioneAttiva)
        TogliCopertura(c);
    EliminaColonna(c);
}

void cl_DatiGeneratore::SostituisciColonna(std::int64_t c)
{
    m_gruppiValidi = false;
    if (riduzioneAttiva)
        TogliCopertura(c);
    for (int s = 1; s <= lunghezzaColonna; ++s) {
        const int vecchio = cella(c, s);
        if (vecchio != 0)
            --m_frequenza[vecchio];
        const int p = colonnaCorrente[static_cast<std::size_t>(s)];
        m_matrice[static_cast<std::size_t>((c - 1) * lunghezzaColonna + s - 1)] = static_cast<std::uint8_t>(p);
        if (p != 0)
            ++m_frequenza[p];
    }
    assicuraAppartenenza();
    aggiornaAppartenenza(c);
    if (riduzioneAttiva)
        premiColonna(colonnaCorrente.data() + 1, [this](std::int64_t r) {
            aggiungiPremio(r);
            return false;
        });
}

void cl_DatiGeneratore::ImpostaCella(std::int64_t c, int s, int p)
{
    m_gruppiValidi = false;
    const auto idx = static_cast<std::size_t>((c - 1) * lunghezzaColonna + s - 1);
    if (m_matrice[idx] != 0)
        --m_frequenza[m_matrice[idx]];
    m_matrice[idx] = static_cast<std::uint8_t>(p);
    if (p != 0)
        ++m_frequenza[p];
    assicuraAppartenenza();
    aggiornaAppartenenza(c);
}

std::uint8_t *cl_DatiGeneratore::SpazioColonne(std::int64_t almeno, std::int64_t &posti)
{
    const auto k = static_cast<std::size_t>(lunghezzaColonna);
    const std::size_t usate = static_cast<std::size_t>(m_numColonne) * k;
    const auto riservati = k > 0 ? static_cast<std::int64_t>((m_matrice.capacity() - usate) / k) : 0;
    posti = std::max({almeno, riservati, m_numColonne});
    // The room left by an earlier call is kept as it is.
    m_matrice.resize(std::max(m_matrice.size(), usate + static_cast<std::size_t>(posti) * k));
    return m_matrice.data() + usate;
}

void cl_DatiGeneratore::AccodaScritte(std::int64_t m)
{
    const auto k = static_cast<std::size_t>(lunghezzaColonna);
    const std::size_t inizio = static_cast<std::size_t>(m_numColonne) * k;
    m_numColonne += m;
    const std::size_t fine = static_cast<std::size_t>(m_numColonne) * k;
    // Four tables, so that a position repeated in consecutive columns does not wait on
    // its own last count.
    std::int64_t conti[4][91] = {};
    std::size_t j = inizio;
    for (; j + 4 <= fine; j += 4)
        for (std::size_t t = 0; t < 4; ++t)
            ++conti[t][m_matrice[j + t]];
    for (; j < fine; ++j)
        ++conti[0][m_matrice[j]];
    for (int p = 1; p <= 90; ++p)
        m_frequenza[p] += conti[0][p] + conti[1][p] + conti[2][p] + conti[3][p];
    if (!m_appartenenzaDifferita)
        assicuraAppartenenza();
}

void cl_DatiGeneratore::ChiudiScritte()
{
    m_matrice.resize(static_cast<std::size_t>(m_numColonne) * static_cast<std::size_t>(lunghezzaColonna));
}

void cl_DatiGeneratore::ripristina(const Istantanea &copia)
{
    m_gruppiValidi = false;
    svuotaColonne();
    m_matrice.assign(copia.celle.begin(), copia.celle.end());
    m_numColonne = copia.numColonne;
    m_appartenenza.assign(static_cast<std::size_t>(m_numColonne) * paroleColonna(), 0);
    m_righeAppartenenza = m_numColonne;
    for (std::int64_t c = 1; c <= m_numColonne; ++c) {
        aggiornaAppartenenza(c);
        for (int s = 1; s <= lunghezzaColonna; ++s)
            if (cella(c, s) != 0)
                ++m_frequenza[cella(c, s)];
    }
}

std::int64_t cl_DatiGeneratore::PremiPerColonna(int n) const
{
    return Binomiale(n, sorteGarantita)
        * Binomiale(numNumeri - sorteGarantita, numeriDaIndovinare - sorteGarantita);
}

bool cl_DatiGeneratore::ColonnaSovrapposta()
{
    bool trovato = false;
    premiColonna(colonnaCorrente.data() + 1, [this, &trovato](std::int64_t r) {
        if (verificaStop())
            return true;
        trovato = conteggioCopertura[static_cast<std::size_t>(r)] == static_cast<std::uint32_t>(vinciteMultiple);
        return trovato;
    });
    return trovato && !interrotto;
}

bool cl_DatiGeneratore::accettaTarget(const int *posizioni)
{
    if (!condizionamentoAttivo || !filtro)
        return true;
    std::int16_t numeri[MaxTarget];
    for (int j = 0; j < numeriDaIndovinare; ++j)
        numeri[j] = numeriScelti[posizioni[j]];
    return filtro(std::span<const std::int16_t>(numeri, static_cast<std::size_t>(numeriDaIndovinare)));
}

std::int64_t cl_DatiGeneratore::ValutaTarget()
{
    const int v = numNumeri;
    const int n = numeriDaIndovinare;
    int a[MaxTarget];
    for (int j = 0; j < n; ++j)
        a[j] = j + 1;
    std::int64_t conta = 0;
    // Lexicographic walk over every n-subset of 1..v.
    while (true) {
        if (verificaStop())
            break;
        ++targetValutati;
        const std::int64_t r = RangoTarget(a, n);
        if (!targetRichiesti[static_cast<std::size_t>(r)] && accettaTarget(a)) {
            targetRichiesti[static_cast<std::size_t>(r)] = true;
            ++conta;
        }
        if (Principale::SottoinsiemeSuccessivo(a, n, v + 1) < 0) // numbers 1..v
            break;
    }
    return conta;
}

std::int64_t cl_DatiGeneratore::SegnaTargetColonna(std::span<const int> colonna)
{
    std::int64_t conta = 0;
    const int n = numeriDaIndovinare;
    PerOgniPremio(colonna, [&](std::int64_t r) {
        if (verificaStop())
            return true;
        if (targetRichiesti[static_cast<std::size_t>(r)])
            return false;
        int a[MaxTarget];
        PosizioniDaRango(r, n, a);
        if (accettaTarget(a)) {
            targetRichiesti[static_cast<std::size_t>(r)] = true;
            ++conta;
        }
        return false;
    });
    return conta;
}

double MegabyteConteggi(std::int64_t numTarget)
{
    return static_cast<double>(numTarget) * 2.0 / 1024.0 / 1024.0;
}

} // namespace generatore
