#include "passoruota.h"

#include "vettori.h"

#include <archives/cl_archivio.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace TabelleEstratti {

namespace {

// The restart counter of a group that is not running: far enough ahead that its running
// delay (c - 1 - kFermo) is negative and never counts.
template <typename T>
constexpr T kFermo = std::numeric_limits<T>::max();

// Groups updated at every draw without a test: the groups from the threshold up, and from the
// previous threshold up. Wider moves of the threshold are rare and go on past the window.
constexpr int kFinestra = 64;

// A draw with threshold m at counter c, on the groups base + da .. base + a - 1 (whole
// vectors of B bytes). The groups above m stop running: their running delay is complete, and
// their restart counter becomes kFermo. The groups up to m run: those that restarted at the
// previous draw (kFermo) start now, the running ones keep their counter. The groups above
// both thresholds were stopped and stay so: their running delay is negative and completes
// nothing. So one rule serves every group, whichever way the threshold went (a jump on the
// direction would be mispredicted half the time, and stall every draw behind the loads of
// the numbers drawn). Every counter is below kFermo, so the rule is made of minima and
// maxima, with no blend: a group starts at c - 1 or keeps its earlier counter, the smaller
// one, and stops at kFermo, the larger one. The rule would start group 0 (never hit, never
// running) too: the caller stops it again.
template <typename T, int B>
[[gnu::always_inline]] inline void spostaVettori(T *__restrict r, T *__restrict g, int base, int da, int a, int m, int c)
{
    using V = VettoreDi<T, B>;
    constexpr int L = kCorsie<T, B>;
    const V prima = V{} + T(c - 1);
    const V fermo = V{} + kFermo<T>;
    V corsie{};
    for (int k = 0; k < L; ++k)
        corsie[k] = T(k);
    const V sopra = V{} + T(m - base);
    for (int k = da; k < a; k += L) {
        T *pr = r + base + k;
        T *pg = g + base + k;
        const V alto = (corsie + T(k)) > sopra;
        V vr, storp;
        TABELLE_CARICA(vr, pr);
        TABELLE_CARICA(storp, pg);
        const V corso = (prima - vr) & alto;
        const V nuovoStorp = corso > storp ? corso : storp;
        const V riparte = vr < prima ? vr : prima;
        const V ferma = alto & fermo;
        const V nuovoR = riparte > ferma ? riparte : ferma;
        TABELLE_SCRIVI(pg, nuovoStorp);
        TABELLE_SCRIVI(pr, nuovoR);
    }
}

// A draw with threshold m after one with threshold soglia, at counter c: the groups between
// the two change, and the window covers them but in the rare wide moves.
template <typename T, int B>
[[gnu::always_inline]] inline void spostaSoglia(T *__restrict r, T *__restrict g, int soglia, int m, int c)
{
    constexpr int L = kCorsie<T, B>;
    // Whole aligned vectors, so that the next draw reads what this one wrote in one piece.
    const int base = (std::min(soglia, m) + 1) & ~(L - 1);
    spostaVettori<T, B>(r, g, base, 0, kFinestra, m, c);
    const int fine = std::max(soglia, m) + 1;
    // The rare wide moves, past the window.
    if (fine > base + kFinestra) [[unlikely]]
        spostaVettori<T, B>(r, g, base, kFinestra, fine - base, m, c);
    r[0] = kFermo<T>;
}

// A number's fields as the lanes of one vector, so that a hit reads and writes them in one
// piece: four 32-bit lanes (rc and ur, the record's draw and the record, storp and a free
// lane, fre), each compared as a whole.
using Campi32 = VettoreDi<std::int32_t, 16>;
using Campi64 = VettoreDi<std::int64_t, 16>;
static_assert(sizeof(PassoRuota::Numero) == sizeof(Campi32));

// The lanes of a hit at counter c in the draw at place posto of the list, but for the
// previous hit t: the counter, the delay it ends (c - 1 - t, in the lanes of ur and of the
// record) and the place.
constexpr std::int64_t kBuco = std::int64_t(1) << 16 | std::int64_t(1) << 48;
inline std::int64_t corsieColpo(int c, int posto)
{
    return std::int64_t(c) | std::int64_t(c - 1) * kBuco
           | std::int64_t(PassoRuota::kUltimaEstrazione - posto) << 32;
}

// Number x hit now, at a counter after its last hit: primi holds its first four lanes
// (corsieColpo minus t times kBuco), storpGruppo the longest position delay of its group. As
// 32-bit lanes: rc and ur are the hit's; the record and its draw, and storp (with the free
// lane, always 0), take the larger of the two; fre is one more (colpo holds 0 there).
template <int B>
[[gnu::always_inline]] inline void aggiorna(PassoRuota::Numero &x, std::int64_t primi, std::int64_t storpGruppo)
{
    constexpr Campi32 kUnaVolta = {0, 0, 0, 1};
    Campi32 v;
    TABELLE_CARICA(v, &x);
    const Campi32 colpo = Campi32(Campi64{primi, storpGruppo});
    const Campi32 maggiori = colpo > v ? colpo : v;
    Campi32 nuovo;
    if constexpr (B >= 32) {
        nuovo = __builtin_shuffle(colpo, maggiori, Campi32{0, 5, 6, 7});
    } else {
        constexpr Campi32 kPrimi = {-1, 0, 0, 0};
        nuovo = (colpo & kPrimi) | (maggiori & ~kPrimi);
    }
    nuovo += kUnaVolta;
    TABELLE_SCRIVI(static_cast<void *>(&x), nuovo);
}

// The group arrays start on a 64-byte boundary, so that the widest vectors never straddle
// two cache lines.
constexpr std::size_t kAllineamento = 64;

template <typename T>
T *allineato(std::unique_ptr<T[]> &spazio, int quanti)
{
    spazio = std::make_unique_for_overwrite<T[]>(std::size_t(quanti) + kAllineamento / sizeof(T));
    void *p = spazio.get();
    std::size_t resto = (std::size_t(quanti) + kAllineamento / sizeof(T)) * sizeof(T);
    return static_cast<T *>(std::align(kAllineamento, std::size_t(quanti) * sizeof(T), p, resto));
}

} // namespace

void PassoRuota::Gruppi::prepara(int massimo)
{
    // Room for the windows past the last group.
    const int servono = massimo + 2 + kFinestra;
    if (quanti < servono) {
        quanti = servono;
        ripartenza = allineato(spazioRipartenza, quanti);
        storpGruppo = allineato(spazioStorp, quanti);
    }
    // Every group starts stopped, with no position delay completed; group 0 (never hit)
    // stays so.
    std::fill(ripartenza, ripartenza + servono, kFermo<Gruppo>);
    std::fill(storpGruppo, storpGruppo + servono, Gruppo(0));
}

void PassoRuota::prepara(int nn, int massimo, const std::vector<char> &sel, const std::vector<int> &posti, int prova)
{
    m_numeri.assign(256, Numero{});
    for (int b = 0; b < 256; ++b)
        if (b < 1 || b > nn || b >= int(sel.size()) || !sel[std::size_t(b)])
            m_numeri[std::size_t(b)].rc = kFuori;
    m_posti = posti;
    m_prova = prova;
    m_larghezza = larghezzaVettori();
    m_gruppi.prepara(massimo);
    m_postoDi.resize(std::size_t(massimo) + 1);
    m_postoDi[0] = 0;
    m_c = 0;
    m_soglia = 0;
}

// The loop of a row compiled once per vector width, each copy for its own instructions.
struct PassoRuota::Copie
{
    template <int N>
    static void v16(PassoRuota &p, const EstrazioniContate &m, int da, int a)
    {
        p.avanzaCon<N, 16>(m, da, a);
    }
    template <int N>
    TABELLE_VETTORI_32 static void v32(PassoRuota &p, const EstrazioniContate &m, int da, int a)
    {
        p.avanzaCon<N, 32>(m, da, a);
    }
    template <int N>
    static void avanza(PassoRuota &p, const EstrazioniContate &m, int da, int a)
    {
        if (p.m_larghezza == 32)
            v32<N>(p, m, da, a);
        else
            v16<N>(p, m, da, a);
    }
};

template <int N, int B>
[[gnu::always_inline]] inline void PassoRuota::avanzaCon(const EstrazioniContate &m, int da, int a)
{
    using T = Gruppo;
    Numero *__restrict num = m_numeri.data();
    T *__restrict r = m_gruppi.ripartenza;
    T *__restrict g = m_gruppi.storpGruppo;
    int *__restrict postoDi = m_postoDi.data();
    // N > 0: N positions side by side from the first one (a whole Lotto wheel).
    const int *posti = m_posti.data();
    const int primo = N > 0 ? m_posti[0] : 0;
    const int quanti = N > 0 ? N : int(m_posti.size());
    const int prova = m_prova;
    const std::uint8_t *const *__restrict righe = m.righe.data();
    int c = m_c;
    int soglia = m_soglia;
    // One multiplication, rather than the shifts and subtractions the compiler makes of it.
    std::int64_t buco = kBuco;
    asm("" : "+r"(buco));
    for (int i = da; i < a; ++i) {
        // A whole wheel is read from its first number, which is 0 when it was not drawn.
        const std::uint8_t *riga = righe[i] + primo;
        if (N > 0 ? riga[0] == 0 : prova >= 0 && riga[prova] == 0)
            continue;
        ++c;
        const int posto = i + 1;
        postoDi[c] = posto;
        // With no number hit every group keeps running.
        int m2 = c - 1;
        const std::int64_t colpo = corsieColpo(c, posto);
        for (int j = 0; j < quanti; ++j) {
            Numero &x = num[riga[N > 0 ? j : posti[j]]];
            const int t = x.rc;
            // A number repeated in one draw is one hit for its delays; a byte that is no
            // selected number reads as hit later than any draw, and changes nothing.
            if (t >= c) [[unlikely]] {
                ++x.fre;
                continue;
            }
            m2 = std::min(m2, t);
            // The delays its group completed, and the one it was running.
            const int storpGruppo = std::max<int>(g[t], c - 1 - r[t]);
            aggiorna<B>(x, colpo - std::int64_t(t) * buco, std::uint32_t(storpGruppo));
        }
        spostaSoglia<T, B>(r, g, soglia, m2, c);
        soglia = m2;
    }
    m_c = c;
    m_soglia = soglia;
}

void PassoRuota::avanza(const EstrazioniContate &m, int da, int a)
{
    const bool cinque = m_posti.size() == 5 && m_posti[4] == m_posti[0] + 4 && m_posti[0] == m_prova;
    cinque ? Copie::avanza<5>(*this, m, da, a) : Copie::avanza<0>(*this, m, da, a);
}

void PassoRuota::finale(const EstrazioniContate &m, int n, Cella &x) const
{
    auto estrazione = [&](int posto) { return posto > 0 ? m.estrazioni[std::size_t(posto - 1)] : 0; };
    const Numero v = numero(n);
    const int t = v.rc;
    x.Rc = m_c - v.rc;
    x.Sto = v.sto;
    x.Fre = v.fre;
    x.UR = v.ur;
    x.estrazioneUltima = estrazione(m_postoDi[std::size_t(t)]);
    x.estrazioneStorico = estrazione(v.postoSto());
    const std::size_t i = std::size_t(t);
    x.StoRP = std::max<int>(v.storp, m_gruppi.storpGruppo[i]);
    x.RP = t > 0 && t <= m_soglia ? m_c - m_gruppi.ripartenza[i] : 0;
}

} // namespace TabelleEstratti
