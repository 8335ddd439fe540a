#include "passoruoteunite.h"

#include <algorithm>
#include <limits>

namespace TabelleEstratti {

template <typename T>
void PassoRuoteUnite::Campi<T>::prepara(int quante, const std::vector<char> &sel)
{
    corsie = quante;
    // A number that is not selected or out of range marks the lane past the last one.
    for (int b = 0; b < 256; ++b)
        lane[std::size_t(b)] = std::uint8_t(b < int(sel.size()) && b < corsie && sel[std::size_t(b)] ? b : corsie);
    for (auto &v : segnati)
        v.assign(std::size_t(corsie) + 1, T(0));
    for (auto *v : {&rc, &ur, &sto, &stoC, &rp, &storp})
        v->assign(std::size_t(corsie), T(0));
}

template <typename T>
[[gnu::always_inline]] inline void PassoRuoteUnite::Campi<T>::segna(const std::uint8_t *riga,
                                                                    const std::vector<int> &ruote,
                                                                    const std::vector<int> &posti, int quale)
{
    T *__restrict h = segnati[quale].data();
    std::fill(h, h + corsie, T(0));
    // Five positions side by side from the wheel's first byte (the whole wheel): no list.
    const bool cinque = posti.size() == 5 && posti[0] == 0 && posti[4] == 4;
    for (const int w : ruote) {
        const std::uint8_t *r = riga + w;
        if (r[0] == 0)
            continue;
        if (cinque) {
            for (int p = 0; p < 5; ++p)
                h[lane[r[p]]] = T(-1);
        } else {
            for (const int p : posti)
                h[lane[r[p]]] = T(-1);
        }
    }
}

template <typename T>
template <int B>
[[gnu::always_inline]] inline void PassoRuoteUnite::Campi<T>::avanza(const EstrazioniContate &m,
                                                                     const std::vector<int> &ruote,
                                                                     const std::vector<int> &posti, int da, int a,
                                                                     int c)
{
    if (da >= a)
        return;
    segna(m.righe[std::size_t(da)], ruote, posti, 0);
    for (int i = da; i < a; ++i) {
        const int quale = (i - da) & 1;
        if (i + 1 < a)
            segna(m.righe[std::size_t(i + 1)], ruote, posti, quale ^ 1);
        aggiorna<B>(quale, ++c);
    }
}

// Every field is a counter or a delay (0 or more), and c is above every counter so far: a
// field that takes c, or the larger of two values, takes a max with the value masked to 0.
template <typename T>
template <int B>
[[gnu::always_inline]] inline void PassoRuoteUnite::Campi<T>::aggiorna(int quale, int c)
{
    using V = VettoreDi<T, B>;
    constexpr int L = kCorsie<T, B>;
    const T *__restrict h = segnati[quale].data();
    T *__restrict vrc = rc.data();
    // The threshold: the oldest last hit among the numbers hit (c - 1 when none is).
    const V alto = V{} + std::numeric_limits<T>::max();
    V minimo = alto;
    for (int i = 0; i < corsie; i += L) {
        V vh, v;
        TABELLE_CARICA(vh, h + i);
        TABELLE_CARICA(v, vrc + i);
        v |= ~vh & alto;
        minimo = v < minimo ? v : minimo;
    }
    const T soglia = std::min(T(c - 1), minimoCorsie<T, B>(minimo));

    T *__restrict pur = ur.data();
    T *__restrict psto = sto.data();
    T *__restrict pstoC = stoC.data();
    T *__restrict prp = rp.data();
    T *__restrict pstorp = storp.data();
    const V cc = V{} + T(c);
    const V prima = V{} + T(c - 1);
    const V zero = V{};
    for (int i = 0; i < corsie; i += L) {
        V colpito, t, vur, vsto, vstoC, vrp, vstorp;
        TABELLE_CARICA(colpito, h + i);
        TABELLE_CARICA(t, vrc + i);
        TABELLE_CARICA(vur, pur + i);
        TABELLE_CARICA(vsto, psto + i);
        TABELLE_CARICA(vstoC, pstoC + i);
        TABELLE_CARICA(vrp, prp + i);
        TABELLE_CARICA(vstorp, pstorp + i);
        const V buco = (prima - t) & colpito;
        vur = (vur & ~colpito) | buco;
        const V record = buco > vsto;
        vsto = buco > vsto ? buco : vsto;
        const V quando = cc & record;
        vstoC = quando > vstoC ? quando : vstoC;
        const V nuovo = cc & colpito;
        const V ultimo = nuovo > t ? nuovo : t;
        // Restarts: hit now, last hit after the threshold, or never hit.
        const V riparte = (ultimo > soglia) | (ultimo == zero);
        const V corso = (prima - vrp) & riparte;
        vstorp = corso > vstorp ? corso : vstorp;
        const V adesso = cc & riparte;
        vrp = adesso > vrp ? adesso : vrp;
        TABELLE_SCRIVI(vrc + i, ultimo);
        TABELLE_SCRIVI(pur + i, vur);
        TABELLE_SCRIVI(psto + i, vsto);
        TABELLE_SCRIVI(pstoC + i, vstoC);
        TABELLE_SCRIVI(prp + i, vrp);
        TABELLE_SCRIVI(pstorp + i, vstorp);
    }
}

template <typename T>
void PassoRuoteUnite::Campi<T>::finale(const EstrazioniContate &m, int n, int c, Cella &x) const
{
    const std::size_t i = std::size_t(n);
    auto estrazione = [&](int q) { return q > 0 ? m.estrazioni[std::size_t(q - 1)] : 0; };
    x.Rc = c - rc[i];
    x.Sto = sto[i];
    x.UR = ur[i];
    x.estrazioneUltima = estrazione(rc[i]);
    x.estrazioneStorico = estrazione(stoC[i]);
    x.StoRP = storp[i];
    x.RP = c - rp[i];
}

// The loop compiled once per vector width, each copy for its own instructions.
struct PassoRuoteUnite::Copie
{
    template <typename T>
    static void v16(PassoRuoteUnite &p, Campi<T> &f, const EstrazioniContate &m, int da, int a)
    {
        f.template avanza<16>(m, p.m_ruote, p.m_posti, da, a, p.m_c);
    }
    template <typename T>
    TABELLE_VETTORI_32 static void v32(PassoRuoteUnite &p, Campi<T> &f, const EstrazioniContate &m, int da, int a)
    {
        f.template avanza<32>(m, p.m_ruote, p.m_posti, da, a, p.m_c);
    }
    template <typename T>
    static void avanza(PassoRuoteUnite &p, Campi<T> &f, const EstrazioniContate &m, int da, int a)
    {
        if (p.m_larghezza == 32)
            v32(p, f, m, da, a);
        else
            v16(p, f, m, da, a);
    }
};

void PassoRuoteUnite::prepara(int nn, const std::vector<char> &sel, const std::vector<int> &ruote,
                              const std::vector<int> &posti)
{
    // Whole vectors of the widest kind.
    const int corsie = (nn + 1 + 15) / 16 * 16;
    m_larghezza = larghezzaVettori();
    m_campi.prepara(corsie, sel);
    m_ruote = ruote;
    m_posti = posti;
    m_c = 0;
}

void PassoRuoteUnite::avanza(const EstrazioniContate &m, int da, int a)
{
    Copie::avanza(*this, m_campi, m, da, a);
    m_c += std::max(0, a - da);
}

void PassoRuoteUnite::finale(const EstrazioniContate &m, int n, Cella &x) const
{
    m_campi.finale(m, n, m_c, x);
}

} // namespace TabelleEstratti
