#include "passoruoteunite.h"

#include <algorithm>
#include <limits>

namespace TabelleEstratti {

template <typename T>
void PassoRuoteUnite::Campi<T>::prepara(int corsie, const std::vector<char> &sel)
{
    const std::size_t n = std::size_t(corsie) / kCorsie;
    // Any number byte may be marked; only the first corsie lanes are read.
    segnati.assign(std::max<std::size_t>(n, 256 / kCorsie), V{});
    scelti.assign(n, V{});
    T *s = &scelti[0][0];
    for (std::size_t i = 1; i < sel.size() && i < std::size_t(corsie); ++i)
        s[i] = sel[i] ? T(-1) : T(0);
    for (auto *v : {&rc, &ur, &sto, &stoC, &rp, &storp})
        v->assign(n, V{});
}

template <typename T>
void PassoRuoteUnite::Campi<T>::estrazione(const std::uint8_t *riga, const std::vector<int> &ruote,
                                           const std::vector<int> &posti, int c)
{
    const std::size_t vettori = scelti.size();
    V *__restrict hv = segnati.data();
    std::fill(hv, hv + vettori, V{});
    T *h = &hv[0][0];
    for (const int w : ruote) {
        const std::uint8_t *r = riga + w;
        if (r[0] == 0)
            continue;
        for (const int p : posti)
            h[r[p]] = T(-1);
    }

    const V *__restrict s = scelti.data();
    V *__restrict vrc = rc.data();
    // The threshold: the oldest last hit among the numbers hit (c - 1 when none is).
    V minimo = V{} + std::numeric_limits<T>::max();
    for (std::size_t i = 0; i < vettori; ++i) {
        const V colpito = hv[i] & s[i];
        const V v = colpito ? vrc[i] : minimo;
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
        const V colpito = (hv[i] & s[i]) != zero;
        const V t = vrc[i];
        const V buco = prima - t;
        vur[i] = colpito ? buco : vur[i];
        const V record = colpito & (buco > vsto[i]);
        vsto[i] = record ? buco : vsto[i];
        vstoC[i] = record ? cc : vstoC[i];
        const V ultimo = colpito ? cc : t;
        vrc[i] = ultimo;
        // Restarts: hit now, last hit after the threshold, or never hit.
        const V riparte = (ultimo > soglia) | (ultimo == zero);
        const V corso = prima - vrp[i];
        const V massimo = corso > vstorp[i] ? corso : vstorp[i];
        vstorp[i] = riparte ? massimo : vstorp[i];
        vrp[i] = riparte ? cc : vrp[i];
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
    for (int i = da; i < a; ++i) {
        const std::uint8_t *riga = m.riga(m.estrazioni[std::size_t(i)]);
        ++m_c;
        if (m_usaLunghi)
            m_lunghi.estrazione(riga, m_ruote, m_posti, m_c);
        else
            m_corti.estrazione(riga, m_ruote, m_posti, m_c);
    }
}

void PassoRuoteUnite::finale(const EstrazioniContate &m, int n, Cella &x) const
{
    if (m_usaLunghi)
        m_lunghi.finale(m, n, m_c, x);
    else
        m_corti.finale(m, n, m_c, x);
}

} // namespace TabelleEstratti
