#include "passoruota.h"

#include <algorithm>

namespace TabelleEstratti {

namespace {

// The restart counter of a group that is not running: far enough ahead that its running
// delay (c - 1 - kFermo) is negative and never counts.
constexpr int kFermo = 1 << 30;

// The groups da..a-1 stop running at counter c: their running delay is complete.
void chiudi(int *__restrict r, int *__restrict g, int da, int a, int c)
{
    for (int t = da; t < a; ++t) {
        g[t] = std::max(g[t], c - 1 - r[t]);
        r[t] = kFermo;
    }
}

// The groups da..a-1 restarted at the previous counted draw and run from counter c on.
void apri(int *__restrict r, int da, int a, int c)
{
    for (int t = da; t < a; ++t)
        r[t] = c - 1;
}

} // namespace

void PassoRuota::prepara(int nn, int massimo, const std::vector<int> &posti, int prova)
{
    m_nn = nn;
    m_numeri.assign(std::size_t(nn) + 2, Numero{});
    m_posti = posti;
    m_prova = prova;
    if (m_gruppi < massimo + 1) {
        m_gruppi = massimo + 1;
        m_ripartenza = std::make_unique_for_overwrite<int[]>(std::size_t(m_gruppi));
        m_storpGruppo = std::make_unique_for_overwrite<int[]>(std::size_t(m_gruppi));
        m_estrazioneDi = std::make_unique_for_overwrite<int[]>(std::size_t(m_gruppi));
    }
    // Group 0 (never hit) never runs: it completes no position delay.
    m_ripartenza[0] = kFermo;
    m_storpGruppo[0] = 0;
    m_estrazioneDi[0] = 0;
    m_c = 0;
    m_soglia = 0;
}

void PassoRuota::avanza(const EstrazioniContate &m, int da, int a)
{
    Numero *__restrict num = m_numeri.data();
    int *__restrict r = m_ripartenza.get();
    int *__restrict g = m_storpGruppo.get();
    int *__restrict estrazioneDi = m_estrazioneDi.get();
    const int *posti = m_posti.data();
    const int quanti = int(m_posti.size());
    const int prova = m_prova;
    Numero &spare = num[m_nn + 1];
    int c = m_c;
    int soglia = m_soglia;
    for (int i = da; i < a; ++i) {
        const int e = m.estrazioni[std::size_t(i)];
        const std::uint8_t *riga = m.riga(e);
        if (prova >= 0 && riga[prova] == 0)
            continue;
        ++c;
        // The group formed now, not running yet; the spare slot reads as hit now, so that
        // it changes neither the threshold nor any delay.
        r[c] = kFermo;
        g[c] = 0;
        estrazioneDi[c] = e;
        spare.rc = c;
        // With no number hit every group keeps running.
        int soglia2 = c - 1;
        for (int j = 0; j < quanti; ++j) {
            Numero &x = num[m.slot[riga[posti[j]]]];
            const int t = x.rc;
            x.rc = c;
            ++x.fre;
            soglia2 = std::min(soglia2, t);
            // A number repeated in one draw is one hit for its delays.
            const int buco = c - 1 - t;
            x.ur = t == c ? x.ur : buco;
            if (buco > x.sto) {
                x.sto = buco;
                x.estrSto = e;
            }
            // The delays its group completed, and the one it was running.
            x.storp = std::max(x.storp, std::max(g[t], c - 1 - r[t]));
        }
        if (soglia2 < soglia)
            chiudi(r, g, soglia2 + 1, soglia + 1, c);
        else
            apri(r, soglia + 1, soglia2 + 1, c);
        soglia = soglia2;
    }
    m_c = c;
    m_soglia = soglia;
}

void PassoRuota::finale(int n, Cella &x) const
{
    const Numero &v = m_numeri[std::size_t(n)];
    const std::size_t t = std::size_t(v.rc);
    x.Rc = m_c - v.rc;
    x.Sto = v.sto;
    x.Fre = v.fre;
    x.UR = v.ur;
    x.estrazioneUltima = m_estrazioneDi[t];
    x.estrazioneStorico = v.estrSto;
    x.StoRP = std::max(v.storp, m_storpGruppo[t]);
    x.RP = v.rc > 0 && v.rc <= m_soglia ? m_c - m_ripartenza[t] : 0;
}

} // namespace TabelleEstratti
