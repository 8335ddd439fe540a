#include "passoruoteunite.h"

#include <algorithm>
#include <limits>

namespace TabelleEstratti {

template <typename T>
void PassoRuoteUnite::Campi<T>::prepara(int corsie, const std::vector<char> &sel)
{
    const std::size_t n = std::size_t(corsie) / kCorsie;
    // A number that is not selected or out of range marks the lane past the last one.
    for (int b = 0; b < 256; ++b)
        lane[std::size_t(b)] = std::uint8_t(b < int(sel.size()) && b < corsie && sel[std::size_t(b)] ? b : corsie);
    for (auto &v : segnati)
        v.assign(n + 1, V{});
    for (auto *v : {&rc, &ur, &sto, &stoC, &rp, &storp})
        v->assign(n, V{});
}

template <typename T>
void PassoRuoteUnite::Campi<T>::segna(const std::uint8_t *riga, const std::vector<int> &ruote,
                                      const std::vector<int> &posti, int quale)
{
    V *hv = segnati[quale].data();
    std::fill(hv, hv + rc.size(), V{});
    T *h = &hv[0][0];
    for (const int w : ruote) {
        const std::uint8_t *r = riga + w;
        if (r[0] == 0)
            continue;
        for (const int p : posti)
            h[lane[r[p]]] = T(-1);
    }
}

template <typename T>
void PassoRuoteUnite::Campi<T>::avanza(const EstrazioniContate &m, const std::vector<int> &ruote,
                                       const std::vector<int> &posti, int da, int a, int c)
{
    if (da >= a)
        return;
    segna(m.riga(m.estrazioni[std::size_t(da)]), ruote, posti, 0);
    for (int i = da; i < a; ++i) {
        const int quale = (i - da) & 1;
        if (i + 1 < a)
            segna(m.riga(m.estrazioni[std::size_t(i + 1)]), ruote, posti, quale ^ 1);
        aggiorna(quale, ++c);
    }
}

// Every field is a counter or a delay (0 or more), and c is above every counter so far: a
// field that takes c, or the larger of two values, takes a max with the value masked to 0.
template <typename T>
void PassoRuoteUnite::Campi<T>::aggiorna(int quale, int c)
{
    const std::size_t vettori = rc.size();
    const V *__restrict h = segnati[quale].data();
    V *__restrict vrc = rc.data();
    // The threshold: the oldest last hit among the numbers hit (c - 1 when none is).
    const V alto = V{} + std::numeric_limits<T>::max();
    V minimo = alto;
    for (std::size_t i = 0; i < vettori; ++i) {
        const V v = vrc[i] | (~h[i] & alto);
        minimo = v < minimo ? v : minimo;
    }
    T soglia = T(c - 1);
    for (int k = 0; k < kCorsie; ++k)
        soglia = std::min(soglia, T(minimo[k]));

    V *__restrict vur = ur.data();
    V *__restrict vsto = sto.data();
    V *__restrict vstoC = stoC.data();
    V *__restrict vrp = rp.data();
    V *__restrict vstorp = storp.data();
    const V cc = V{} + T(c);
    const V prima = V{} + T(c - 1);
    const V zero = V{};
    for (std::size_t i = 0; i < vettori; ++i) {
        const V colpito = h[i];
        const V t = vrc[i];
        const V buco = (prima - t) & colpito;
        vur[i] = colpito ? buco : vur[i];
        const V record = buco > vsto[i];
        vsto[i] = record ? buco : vsto[i];
        vstoC[i] = record ? cc : vstoC[i];
        const V nuovo = cc & colpito;
        const V ultimo = nuovo > t ? nuovo : t;
        vrc[i] = ultimo;
        // Restarts: hit now, last hit after the threshold, or never hit.
        const V riparte = (ultimo > soglia) | (ultimo == zero);
        const V corso = (prima - vrp[i]) & riparte;
        vstorp[i] = corso > vstorp[i] ? corso : vstorp[i];
        const V adesso = cc & riparte;
        vrp[i] = adesso > vrp[i] ? adesso : vrp[i];
    }
}

template <typename T>
void PassoRuoteUnite::Campi<T>::finale(const EstrazioniContate &m, int n, int c, Cella &x) const
{
    const std::size_t v = std::size_t(n) / kCorsie;
    const int k = n % kCorsie;
    auto estrazione = [&](int q) { return q > 0 ? m.estrazioni[std::size_t(q - 1)] : 0; };
    x.Rc = c - rc[v][k];
    x.Sto = sto[v][k];
    x.UR = ur[v][k];
    x.estrazioneUltima = estrazione(rc[v][k]);
    x.estrazioneStorico = estrazione(stoC[v][k]);
    x.StoRP = storp[v][k];
    x.RP = c - rp[v][k];
}

void PassoRuoteUnite::prepara(int nn, int massimo, const std::vector<char> &sel, const std::vector<int> &ruote,
                              const std::vector<int> &posti)
{
    const int corsie = (nn + 1 + 15) / 16 * 16;
    m_usaLunghi = massimo > std::numeric_limits<std::int16_t>::max();
    if (m_usaLunghi)
        m_lunghi.prepara(corsie, sel);
    else
        m_corti.prepara(corsie, sel);
    m_ruote = ruote;
    m_posti = posti;
    m_c = 0;
}

void PassoRuoteUnite::avanza(const EstrazioniContate &m, int da, int a)
{
    if (m_usaLunghi)
        m_lunghi.avanza(m, m_ruote, m_posti, da, a, m_c);
    else
        m_corti.avanza(m, m_ruote, m_posti, da, a, m_c);
    m_c += std::max(0, a - da);
}

void PassoRuoteUnite::finale(const EstrazioniContate &m, int n, Cella &x) const
{
    if (m_usaLunghi)
        m_lunghi.finale(m, n, m_c, x);
    else
        m_corti.finale(m, n, m_c, x);
}

} // namespace TabelleEstratti
