#include "generator/ricercagenerale.h"

#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"
#include "generator/riduzione.h"

#include "core/ordinapochi.h"

#include <algorithm>
#include <initializer_list>

namespace generatore {

namespace {

// Visits the targets made of some fixed positions, `daSlot` positions chosen in order among
// `slot`, and i - g further positions of 1..v chosen in ascending order among those not taken.
// The leaf gets the target's rank, how many of the further positions `colonna` holds and the
// flags of the target's positions; it returns true to stop the whole visit.
template <class Foglia>
class VisitaTargetGenerale
{
public:
    VisitaTargetGenerale(const cl_DatiGeneratore &d, std::int64_t colonna, const std::vector<int> &slot,
                         Foglia &foglia)
        : m_d(d), m_colonna(colonna), m_slot(slot), m_foglia(foglia)
    {
    }

    bool visita(std::initializer_list<int> fissi, int daSlot)
    {
        for (const int p : fissi)
            prendi(p);
        return scegliSlot(daSlot, 0);
    }

private:
    void prendi(int p)
    {
        m_usato[p] = true;
        m_target[m_n++] = p;
    }
    void lascia(int p)
    {
        m_usato[p] = false;
        --m_n;
    }

    bool scegliSlot(int quanti, std::size_t da)
    {
        if (quanti == 0)
            return scegliLiberi(m_d.numeriDaIndovinare - m_d.sorteGarantita, 1, 0);
        for (std::size_t j = da; j < m_slot.size(); ++j) {
            const int p = m_slot[j];
            prendi(p);
            const bool stop = scegliSlot(quanti - 1, j + 1);
            lascia(p);
            if (stop)
                return true;
        }
        return false;
    }

    bool scegliLiberi(int quanti, int da, int coincidenze)
    {
        if (quanti == 0) {
            int a[MaxTarget];
            std::copy(m_target, m_target + m_n, a);
            Principale::OrdinaPochi(a, m_n);
            return m_foglia(RangoTarget(a, m_n), coincidenze, m_usato);
        }
        for (int p = da; p <= m_d.numNumeri - quanti + 1; ++p) {
            if (m_usato[p])
                continue;
            prendi(p);
            const bool stop = scegliLiberi(quanti - 1, p + 1, coincidenze + (m_d.contiene(m_colonna, p) ? 1 : 0));
            lascia(p);
            if (stop)
                return true;
        }
        return false;
    }

    const cl_DatiGeneratore &m_d;
    std::int64_t m_colonna;
    const std::vector<int> &m_slot;
    Foglia &m_foglia;
    bool m_usato[MaxPosizioni + 1] = {};
    int m_target[MaxTarget] = {};
    int m_n = 0;
};

template <class Foglia>
bool visitaTargetGenerale(const cl_DatiGeneratore &d, std::int64_t colonna, const std::vector<int> &slot,
                          std::initializer_list<int> fissi, int daSlot, Foglia foglia)
{
    VisitaTargetGenerale<Foglia> visita(d, colonna, slot, foglia);
    return visita.visita(fissi, daSlot);
}

} // namespace

std::int64_t cl_RicercaGenerale::calcolaObiettivo() const
{
    if (m_d.condizionamentoAttivo)
        return 0;
    const int v = m_d.numNumeri;
    const int k = m_d.lunghezzaColonna;
    double limite = LimiteTeoricoOrtogonale(v, k, m_d.sorteGarantita, m_d.numeriDaIndovinare);
    const int perTutti = v / k + (v % k > 0 ? 1 : 0);
    if (m_d.tuttiINumeri && perTutti > limite)
        limite = perTutti;
    return ObiettivoColonne(limite);
}

void cl_RicercaGenerale::RicercaPrimatoGenerale()
{
    m_record = m_d.istantanea();
    m_obiettivo = calcolaObiettivo();
    while (m_obiettivo < m_d.numColonne() && !m_d.interrotto) {
        if (m_d.controllo && m_d.controllo()) {
            m_d.interrotto = true;
            break;
        }
        if (RimuoviColonneVerificate() && m_d.numColonne() < m_record.numColonne) {
            m_record = m_d.istantanea();
            m_d.annunciaRecord();
            if (m_d.numColonne() == m_obiettivo)
                break;
        }
        if (!ScambioNeutro()) {
            AggiungiColonnaCasuale();
            (void)ScambioNeutro();
        }
    }
    m_simmetrico = m_obiettivo > 0 && m_d.numColonne() == m_obiettivo;
    if (m_record.numColonne < m_d.numColonne())
        m_d.ripristina(m_record);
    m_d.interrotto = false;
}

bool cl_RicercaGenerale::RimuoviColonneVerificate()
{
    bool rimosso = false;
    std::int64_t j = 1;
    while (j <= m_d.numColonne()) {
        if (RimuoviColonnaVerificata(j)) {
            rimosso = true;
            continue;
        }
        if (j >= m_d.numColonne() || m_d.interrotto)
            break;
        ++j;
    }
    return rimosso;
}

std::vector<int> cl_RicercaGenerale::posizioni(std::int64_t c, int escluso) const
{
    std::vector<int> p;
    for (int s = 1; s <= m_d.lunghezzaColonna; ++s)
        if (s != escluso && m_d.cella(c, s) != 0)
            p.push_back(m_d.cella(c, s));
    return p;
}

bool cl_RicercaGenerale::RimuoviColonnaVerificata(std::int64_t c)
{
    if (m_d.tuttiINumeri)
        for (const int p : posizioni(c, 0))
            if (m_d.frequenza(p) == 1)
                return false;
    const int g = m_d.sorteGarantita;
    const auto m = static_cast<std::int64_t>(m_d.vinciteMultiple);
    m_premi.clear();
    const bool ferma = visitaTargetGenerale(m_d, c, posizioni(c, 0), {}, g, [&](std::int64_t r, int coincidenze, const bool *) {
        m_premi.push_back(r);
        return m_d.richiesto(r)
            && m_d.conteggioCopertura[static_cast<std::size_t>(r)] < m + Binomiale(g + coincidenze, g);
    });
    if (!ferma) {
        for (const std::int64_t r : m_premi)
            m_d.togliPremio(r);
        m_d.EliminaColonna(c);
    }
    (void)m_d.verificaStop();
    return !ferma;
}

// The targets that lose prizes when h leaves column s: h with g - 1 other positions of the
// column and i - g further positions. False at the first required one that would fall short.
bool cl_RicercaGenerale::VerificaPerdita(std::int64_t s, int b, int h, int x)
{
    const int g = m_d.sorteGarantita;
    const auto m = static_cast<std::int64_t>(m_d.vinciteMultiple);
    m_perdite.clear();
    const auto foglia = [&](std::int64_t r, int coincidenze, const bool *usato) {
        m_perdite.push_back(r);
        // A target holding x keeps its prizes: x takes the place of h in the column.
        return !usato[x] && m_d.richiesto(r)
            && m_d.conteggioCopertura[static_cast<std::size_t>(r)] < m + Binomiale(g - 1 + coincidenze, g - 1);
    };
    return !visitaTargetGenerale(m_d, s, posizioni(s, b), {h}, g - 1, foglia);
}

// The targets that gain prizes when x enters slot b of column s; true at the first one that
// has no prize at all.
bool cl_RicercaGenerale::CercaGuadagno(std::int64_t s, int b, int x)
{
    m_guadagni.clear();
    const auto foglia = [&](std::int64_t r, int, const bool *) {
        m_guadagni.push_back(r);
        return m_d.conteggioCopertura[static_cast<std::size_t>(r)] == 0;
    };
    return visitaTargetGenerale(m_d, s, posizioni(s, b), {x}, m_d.sorteGarantita - 1, foglia);
}

bool cl_RicercaGenerale::provaSlot(std::int64_t s, int b)
{
    const int v = m_d.numNumeri;
    const int h = m_d.cella(s, b);
    if (h == 0 || (m_d.tuttiINumeri && m_d.frequenza(h) <= 1))
        return false;
    int x = m_caso.posizione(v);
    int passi = 0;
    while (passi < v - m_d.lunghezzaColonna) {
        do {
            x = x % v + 1;
            ++passi;
        } while (m_d.contiene(s, x) && passi < v);
        if (m_d.contiene(s, x))
            return false;
        if (!VerificaPerdita(s, b, h, x) || CercaGuadagno(s, b, x))
            continue;
        for (std::size_t l = 0; l < m_perdite.size(); ++l) {
            m_d.togliPremio(m_perdite[l]);
            m_d.aggiungiPremio(m_guadagni[l]);
        }
        m_d.ImpostaCella(s, b, x);
        return true;
    }
    return false;
}

bool cl_RicercaGenerale::ScambioNeutro()
{
    const std::int64_t n = m_d.numColonne();
    const int k = m_d.lunghezzaColonna;
    if (n == 0)
        return false;
    const std::int64_t s0 = 1 + static_cast<std::int64_t>(static_cast<double>(n) * m_caso.uniforme());
    std::int64_t s = s0;
    do {
        if (m_d.verificaStop())
            return false;
        std::vector<bool> provato(static_cast<std::size_t>(k) + 1, false);
        for (int tentativo = 0; tentativo < k; ++tentativo) {
            int b = 0;
            do
                b = m_caso.posizione(k);
            while (provato[static_cast<std::size_t>(b)]);
            provato[static_cast<std::size_t>(b)] = true;
            if (provaSlot(s, b))
                return true;
        }
        s = s % n + 1;
    } while (s != s0 && !m_d.interrotto);
    return false;
}

void cl_RicercaGenerale::AggiungiColonnaCasuale()
{
    m_d.EstraiColonnaCasuale(m_caso);
    m_d.MemorizzaColonna();
}

} // namespace generatore
