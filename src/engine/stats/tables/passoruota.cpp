#include "passoruota.h"

#include "vettori.h"

#include <archives/cl_archivio.h>

#include <algorithm>
#include <limits>
#include <memory>

static_assert(Archivi::kMassimoEstrazioni < 65536);

namespace TabelleEstratti {

namespace {

// The restart counter of a group that is not running: far enough ahead that its running
// delay (c - 1 - kFermo) is negative and never counts.
template <typename T>
constexpr T kFermo = std::numeric_limits<T>::max();

// Groups updated at every draw without a test: the groups from the threshold up, and from the
// previous threshold up. Wider moves of the threshold are rare and finished one by one.
constexpr int kFinestra = 64;

// A draw with threshold m after one with threshold soglia, at counter c: the groups between
// the two change. Going down, the groups above m stop running and their running delay is
// complete; going up, the groups soglia < t <= m, which restarted at the previous draw, run
// from now on. A stopped group's restart counter is kFermo, so its running delay is
// negative and the same steps serve both ways. Vectors of B bytes.
template <typename T, int B>
[[gnu::always_inline]] inline void spostaSoglia(T *__restrict r, T *__restrict g, int soglia, int m, int c)
{
    using V = VettoreDi<T, B>;
    constexpr int L = kCorsie<T, B>;
    const int da = std::min(soglia, m) + 1;
    const int quante = std::abs(m - soglia);
    const T nuova = m < soglia ? kFermo<T> : T(c - 1);
    const V prima = V{} + T(c - 1);
    const V valore = V{} + nuova;
    V corsie{};
    for (int k = 0; k < L; ++k)
        corsie[k] = T(k);
    // Whole aligned vectors, so that the next draw reads what this one wrote in one piece.
    const int base = da & ~(L - 1);
    const V primo = V{} + T(da - base);
    const V limite = V{} + T(std::min(da - base + quante, kFinestra));
    for (int k = 0; k < kFinestra; k += L) {
        T *pr = r + base + k;
        T *pg = g + base + k;
        const V corsia = corsie + T(k);
        const V dentro = (corsia >= primo) & (corsia < limite);
        V vr, storp;
        TABELLE_CARICA(vr, pr);
        TABELLE_CARICA(storp, pg);
        const V corso = (prima - vr) & dentro;
        const V nuovoStorp = corso > storp ? corso : storp;
        const V nuovoR = dentro ? valore : vr;
        TABELLE_SCRIVI(pg, nuovoStorp);
        TABELLE_SCRIVI(pr, nuovoR);
    }
    for (int t = base + kFinestra; t < da + quante; ++t) {
        g[t] = std::max<T>(g[t], T(c - 1 - r[t]));
        r[t] = nuova;
    }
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

template <typename T>
void PassoRuota::Gruppi<T>::prepara(int massimo)
{
    // Room for the windows past the last group.
    const int servono = massimo + 2 + kFinestra;
    if (quanti < servono) {
        quanti = servono;
        ripartenza = allineato(spazioRipartenza, quanti);
        storpGruppo = allineato(spazioStorp, quanti);
    }
    // Group 0 (never hit) never runs: it completes no position delay. The groups ahead are
    // made ready one draw at a time.
    std::fill(ripartenza, ripartenza + kFinestra + 1, kFermo<T>);
    std::fill(storpGruppo, storpGruppo + kFinestra + 1, T(0));
}

void PassoRuota::prepara(int nn, int massimo, const std::vector<int> &posti, int prova)
{
    m_nn = nn;
    m_numeri.assign(std::size_t(nn) + 2, Numero{});
    m_posti = posti;
    m_prova = prova;
    m_larghezza = larghezzaVettori();
    m_usaLunghi = massimo > std::numeric_limits<std::int16_t>::max();
    if (m_usaLunghi)
        m_lunghi.prepara(massimo);
    else
        m_corti.prepara(massimo);
    m_estrazioneDi.resize(std::size_t(massimo) + 1);
    m_estrazioneDi[0] = 0;
    m_c = 0;
    m_soglia = 0;
}

// The loop of a row compiled once per vector width, each copy for its own instructions.
struct PassoRuota::Copie
{
    template <typename T, int N>
    static void v16(PassoRuota &p, Gruppi<T> &g, const EstrazioniContate &m, int da, int a)
    {
        p.avanzaCon<T, N, 16>(g, m, da, a);
    }
    template <typename T, int N>
    TABELLE_VETTORI_32 static void v32(PassoRuota &p, Gruppi<T> &g, const EstrazioniContate &m, int da, int a)
    {
        p.avanzaCon<T, N, 32>(g, m, da, a);
    }
    template <typename T, int N>
    static void avanza(PassoRuota &p, Gruppi<T> &g, const EstrazioniContate &m, int da, int a)
    {
        if (p.m_larghezza == 32)
            v32<T, N>(p, g, m, da, a);
        else
            v16<T, N>(p, g, m, da, a);
    }
};

template <typename T, int N, int B>
[[gnu::always_inline]] inline void PassoRuota::avanzaCon(Gruppi<T> &gruppi, const EstrazioniContate &m, int da, int a)
{
    Numero *__restrict num = m_numeri.data();
    T *__restrict r = gruppi.ripartenza;
    T *__restrict g = gruppi.storpGruppo;
    int *__restrict estrazioneDi = m_estrazioneDi.data();
    // N > 0: N positions side by side from the first one (a whole Lotto wheel).
    const int *posti = m_posti.data();
    const int primo = N > 0 ? m_posti[0] : 0;
    const int quanti = N > 0 ? N : int(m_posti.size());
    const int prova = m_prova;
    const std::uint8_t *__restrict slot = m.slot.data();
    const int *__restrict estrazioni = m.estrazioni.data();
    const std::uint8_t *dati = m.dati;
    const std::size_t larghezza = m.larghezza;
    Numero &spare = num[m_nn + 1];
    int c = m_c;
    int soglia = m_soglia;
    for (int i = da; i < a; ++i) {
        const int e = estrazioni[i];
        const std::uint8_t *riga = dati + std::size_t(e) * larghezza;
        if (prova >= 0 && riga[prova] == 0)
            continue;
        ++c;
        estrazioneDi[c] = e;
        // The group the windows reach first now; the spare slot reads as hit now, so that
        // it changes neither the threshold nor any delay.
        r[c + kFinestra] = kFermo<T>;
        g[c + kFinestra] = 0;
        spare.rc = std::uint16_t(c);
        // With no number hit every group keeps running.
        int m2 = c - 1;
        for (int j = 0; j < quanti; ++j) {
            Numero &x = num[slot[riga[N > 0 ? primo + j : posti[j]]]];
            const int t = x.rc;
            x.rc = std::uint16_t(c);
            ++x.fre;
            m2 = std::min(m2, t);
            // A number repeated in one draw is one hit for its delays.
            const int buco = c - 1 - t;
            x.ur = std::uint16_t(buco < 0 ? int(x.ur) : buco);
            if (buco > x.sto) {
                x.sto = std::uint16_t(buco);
                x.estrSto = std::uint16_t(e);
            }
            // The delays its group completed, and the one it was running.
            x.storp = std::uint16_t(std::max<int>(x.storp, std::max<int>(g[t], c - 1 - r[t])));
        }
        spostaSoglia<T, B>(r, g, soglia, m2, c);
        soglia = m2;
    }
    m_c = c;
    m_soglia = soglia;
}

void PassoRuota::avanza(const EstrazioniContate &m, int da, int a)
{
    const bool cinque = m_posti.size() == 5 && m_posti[4] == m_posti[0] + 4;
    if (m_usaLunghi)
        cinque ? Copie::avanza<std::int32_t, 5>(*this, m_lunghi, m, da, a)
               : Copie::avanza<std::int32_t, 0>(*this, m_lunghi, m, da, a);
    else
        cinque ? Copie::avanza<std::int16_t, 5>(*this, m_corti, m, da, a)
               : Copie::avanza<std::int16_t, 0>(*this, m_corti, m, da, a);
}

void PassoRuota::finale(int n, Cella &x) const
{
    const Numero &v = m_numeri[std::size_t(n)];
    const int t = v.rc;
    x.Rc = m_c - v.rc;
    x.Sto = v.sto;
    x.Fre = v.fre;
    x.UR = v.ur;
    x.estrazioneUltima = m_estrazioneDi[std::size_t(t)];
    x.estrazioneStorico = v.estrSto;
    const std::size_t i = std::size_t(t);
    const int storp = m_usaLunghi ? m_lunghi.storpGruppo[i] : m_corti.storpGruppo[i];
    const int rip = m_usaLunghi ? m_lunghi.ripartenza[i] : m_corti.ripartenza[i];
    x.StoRP = std::max<int>(v.storp, storp);
    x.RP = t > 0 && t <= m_soglia ? m_c - rip : 0;
}

} // namespace TabelleEstratti
