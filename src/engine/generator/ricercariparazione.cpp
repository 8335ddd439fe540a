#include "generator/ricercariparazione.h"

#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace generatore {

namespace {

// The cooling of a repair: the temperatura starts at TemperaturaIniziale and falls by
// FattoreRaffreddamento every step of N * k * (v - k) * PassiPerCasella swaps (at least
// PassiMinimi); below TemperaturaMinima it is frozen. Each restart after a freeze makes the
// steps half as long again.
constexpr double TemperaturaIniziale = 0.3;
constexpr double FattoreRaffreddamento = 0.97;
constexpr double TemperaturaMinima = 0.15;
constexpr double PassiPerCasella = 2.0;
constexpr std::int64_t PassiMinimi = 500;
// Share of the repair swaps that aim at a short target.
constexpr double QuotaMirata = 0.9;
// Freezes the first algorithm allows one repair before going back to its kicks.
constexpr int CongelamentiOrtogonale = 12;

} // namespace

std::int64_t cl_RicercaRiparazione::targetPersi() const
{
    return m_d.targetScoperti - m_scopertiIniziali;
}

void cl_RicercaRiparazione::aggiornaCorto(std::int64_t r)
{
    const bool corto = m_d.richiesto(r)
        && m_d.conteggioCopertura[static_cast<std::size_t>(r)] < static_cast<std::uint32_t>(m_d.vinciteMultiple);
    const auto it = m_indiceCorti.find(r);
    if (corto && it == m_indiceCorti.end()) {
        m_indiceCorti.emplace(r, m_corti.size());
        m_corti.push_back(r);
    } else if (!corto && it != m_indiceCorti.end()) {
        const std::size_t j = it->second;
        m_indiceCorti.erase(it);
        if (j + 1 < m_corti.size()) {
            m_corti[j] = m_corti.back();
            m_indiceCorti[m_corti[j]] = j;
        }
        m_corti.pop_back();
    }
}

void cl_RicercaRiparazione::ScartaColonna(std::int64_t c)
{
    m_persi.clear();
    for (std::size_t t = 0; t < m_premi; ++t)
        m_persi.push_back(bersaglio(c, t));
    eliminaColonna(c);
    indicizzaColonne();
    for (const std::int64_t r : m_persi)
        aggiornaCorto(r);
}

void cl_RicercaRiparazione::esegui(std::int64_t a, int b, int x, bool raccolti)
{
    m_persi.clear();
    for (const std::size_t t : m_conSlot[static_cast<std::size_t>(b)])
        m_persi.push_back(bersaglio(a, t));
    if (!raccolti)
        raccogliGuadagni(a, b, x);
    spostaInIndice(a, m_d.cella(a, b), x);
    applicaScambio(a, b, x);
    for (const std::int64_t r : m_persi)
        aggiornaCorto(r);
    for (const std::int64_t r : m_guadagni)
        aggiornaCorto(r);
}

void cl_RicercaRiparazione::ripristinaStato(const cl_DatiGeneratore::Istantanea &copia)
{
    m_toccati.clear();
    for (std::int64_t c = 1; c <= m_d.numColonne(); ++c)
        for (std::size_t t = 0; t < m_premi; ++t) {
            m_toccati.push_back(bersaglio(c, t));
            m_d.togliPremio(bersaglio(c, t));
        }
    m_d.ripristina(copia);
    m_targetDiColonna.clear();
    for (std::int64_t c = 1; c <= m_d.numColonne(); ++c) {
        salvaTargetColonna(c);
        for (std::size_t t = 0; t < m_premi; ++t) {
            m_toccati.push_back(bersaglio(c, t));
            m_d.aggiungiPremio(bersaglio(c, t));
        }
    }
    for (const std::int64_t r : m_toccati)
        aggiornaCorto(r);
    indicizzaColonne();
}

std::int64_t cl_RicercaRiparazione::colonnaMenoNecessaria() const
{
    const auto m = static_cast<std::uint32_t>(m_d.vinciteMultiple);
    std::int64_t scelta = 1;
    std::int64_t minimo = -1;
    for (std::int64_t c = 1; c <= m_d.numColonne(); ++c) {
        std::int64_t necessari = 0;
        for (std::size_t t = 0; t < m_premi; ++t) {
            const std::int64_t r = bersaglio(c, t);
            necessari += m_d.richiesto(r) && m_d.conteggioCopertura[static_cast<std::size_t>(r)] == m ? 1 : 0;
        }
        if (minimo < 0 || necessari < minimo) {
            minimo = necessari;
            scelta = c;
        }
    }
    return scelta;
}

cl_RicercaRiparazione::Scambio cl_RicercaRiparazione::scambioCasuale(std::int64_t escludi)
{
    Scambio s{};
    const auto n = static_cast<int>(m_d.numColonne());
    do
        s.a = 1 + m_mersenne.indice(n);
    while (s.a == escludi);
    s.b = 1 + m_mersenne.indice(m_d.lunghezzaColonna);
    s.h = m_d.cella(s.a, s.b);
    do
        s.x = 1 + m_mersenne.indice(m_d.numNumeri);
    while (m_d.contiene(s.a, s.x));
    return s;
}

void cl_RicercaRiparazione::indicizzaColonne()
{
    const std::int64_t n = m_d.numColonne();
    m_parole = static_cast<std::size_t>(n / 64 + 1);
    m_colonneDi.assign(static_cast<std::size_t>(m_d.numNumeri + 1) * m_parole, 0);
    for (std::int64_t c = 1; c <= n; ++c)
        for (int s = 1; s <= m_d.lunghezzaColonna; ++s)
            spostaInIndice(c, 0, m_d.cella(c, s));
}

void cl_RicercaRiparazione::spostaInIndice(std::int64_t a, int h, int x)
{
    const auto w = static_cast<std::size_t>((a - 1) / 64);
    const std::uint64_t bit = std::uint64_t{1} << ((a - 1) % 64);
    if (h != 0)
        m_colonneDi[static_cast<std::size_t>(h) * m_parole + w] &= ~bit;
    if (x != 0)
        m_colonneDi[static_cast<std::size_t>(x) * m_parole + w] |= bit;
}

void cl_RicercaRiparazione::colonneQuasiComplete(const int *t, std::int64_t escludi)
{
    const int i = m_d.numeriDaIndovinare;
    m_candidate.clear();
    for (std::size_t w = 0; w < m_parole; ++w) {
        // Bit-sliced count of the positions missing: none so far, exactly one so far.
        std::uint64_t nessuna = ~std::uint64_t{0};
        std::uint64_t una = 0;
        for (int j = 0; j < i; ++j) {
            const std::uint64_t p = m_colonneDi[static_cast<std::size_t>(t[j]) * m_parole + w];
            una = (una & p) | (nessuna & ~p);
            nessuna &= p;
        }
        for (; una != 0; una &= una - 1) {
            const auto c = static_cast<std::int64_t>(w * 64) + std::countr_zero(una) + 1;
            if (c <= m_d.numColonne() && c != escludi)
                m_candidate.push_back(c);
        }
    }
}

bool cl_RicercaRiparazione::scambioMirato(std::int64_t escludi, Scambio &s)
{
    if (m_corti.empty())
        return false;
    const int i = m_d.numeriDaIndovinare;
    const int k = m_d.lunghezzaColonna;
    int t[MaxTarget];
    PosizioniDaRango(m_corti[static_cast<std::size_t>(m_mersenne.indice(static_cast<int>(m_corti.size())))], i, t);
    colonneQuasiComplete(t, escludi);
    if (m_candidate.empty())
        return false;
    s.a = m_candidate[static_cast<std::size_t>(m_mersenne.indice(static_cast<int>(m_candidate.size())))];
    for (int j = 0; j < i; ++j)
        if (!m_d.contiene(s.a, t[j]))
            s.x = t[j];
    // A slot whose position is not in the target.
    const int b0 = m_mersenne.indice(k);
    for (int q = 0; q < k; ++q) {
        s.b = (b0 + q) % k + 1;
        s.h = m_d.cella(s.a, s.b);
        bool inTarget = false;
        for (int j = 0; j < i; ++j)
            inTarget = inTarget || t[j] == s.h;
        if (!inTarget)
            return true;
    }
    return false;
}

cl_RicercaRiparazione::Scambio cl_RicercaRiparazione::scegliScambio(std::int64_t escludi)
{
    Scambio s{};
    if (m_mersenne.uniforme() < QuotaMirata && scambioMirato(escludi, s))
        return s;
    return scambioCasuale(escludi);
}

bool cl_RicercaRiparazione::accetta(std::int64_t aumento)
{
    if (aumento <= 0)
        return true;
    return temperatura > 0 && m_mersenne.uniforme() < std::exp(-static_cast<double>(aumento) / temperatura);
}

void cl_RicercaRiparazione::ScambioRiparatore()
{
    const Scambio s = scegliScambio(0);
    const auto m = static_cast<std::uint32_t>(m_d.vinciteMultiple);
    raccogliGuadagni(s.a, s.b, s.x);
    std::int64_t delta = 0;
    for (const std::size_t t : m_conSlot[static_cast<std::size_t>(s.b)]) {
        const std::int64_t r = bersaglio(s.a, t);
        delta += m_d.richiesto(r) && m_d.conteggioCopertura[static_cast<std::size_t>(r)] == m ? 1 : 0;
    }
    for (const std::int64_t r : m_guadagni)
        delta -= m_d.richiesto(r) && m_d.conteggioCopertura[static_cast<std::size_t>(r)] + 1 == m ? 1 : 0;
    if (accetta(delta))
        esegui(s.a, s.b, s.x, true);
}

void cl_RicercaRiparazione::DoppioScambioRiparatore()
{
    if (m_d.numColonne() < 2) {
        ScambioRiparatore();
        return;
    }
    const std::int64_t prima = m_d.targetScoperti;
    const Scambio s1 = scegliScambio(0);
    const Scambio s2 = scambioCasuale(s1.a);
    esegui(s1.a, s1.b, s1.x);
    esegui(s2.a, s2.b, s2.x);
    if (!accetta(m_d.targetScoperti - prima)) {
        esegui(s2.a, s2.b, s2.h);
        esegui(s1.a, s1.b, s1.h);
    }
}

bool cl_RicercaRiparazione::ricuoci(int congelamenti)
{
    const std::int64_t n = m_d.numColonne();
    const int k = m_d.lunghezzaColonna;
    auto passiPerGradino = std::max(PassiMinimi, static_cast<std::int64_t>(static_cast<double>(n * k * (m_d.numNumeri - k)) * PassiPerCasella));
    cl_DatiGeneratore::Istantanea migliore = m_d.istantanea();
    std::int64_t minimo = targetPersi();
    int gelate = 0;
    std::int64_t passi = 0;
    temperatura = TemperaturaIniziale;
    while (targetPersi() > 0) {
        if (m_d.numColonne() <= 1 || m_d.verificaStop())
            return false;
        if (dueSostituzioni && dueSostituzioni())
            DoppioScambioRiparatore();
        else
            ScambioRiparatore();
        if (targetPersi() < minimo) {
            minimo = targetPersi();
            migliore = m_d.istantanea();
        }
        if (++passi < passiPerGradino)
            continue;
        passi = 0;
        temperatura *= FattoreRaffreddamento;
        if (temperatura >= TemperaturaMinima)
            continue;
        if (congelamenti > 0 && ++gelate >= congelamenti)
            return false;
        // Frozen: from the best state met, a few random swaps, and a slower cooling.
        ripristinaStato(migliore);
        for (int q = 0; q < k; ++q) {
            const Scambio s = scambioCasuale(0);
            esegui(s.a, s.b, s.x);
        }
        passiPerGradino += passiPerGradino / 2;
        temperatura = TemperaturaIniziale;
    }
    return true;
}

void cl_RicercaRiparazione::RicercaPrimatoRiparazione()
{
    prepara();
    m_scopertiIniziali = m_d.targetScoperti;
    m_corti.clear();
    m_indiceCorti.clear();
    indicizzaColonne();
    while (m_d.numColonne() > m_obiettivo && m_d.numColonne() > 1 && !m_d.interrotto) {
        if (m_d.controllo && m_d.controllo()) {
            m_d.interrotto = true;
            break;
        }
        ScartaColonna(1 + m_generale.indice(static_cast<int>(m_d.numColonne())));
        if (ricuoci(0) && !m_d.interrotto) {
            prendiRecord();
            if (m_d.numColonne() == m_obiettivo)
                break;
        }
    }
    temperatura = 0;
    concludi();
}

bool cl_RicercaRiparazione::scendiDalRecord()
{
    // The conditioning filter judges whole columns, which a repair swap does not ask.
    if (m_d.condizionamentoAttivo)
        return false;
    ripristinaStato(m_record);
    // The kicks and neutral swaps since the last repair moved counts behind the list's back.
    m_corti.clear();
    m_indiceCorti.clear();
    for (std::int64_t r = 1; r <= m_d.numTarget; ++r)
        aggiornaCorto(r);
    m_scopertiIniziali = m_d.targetScoperti;
    bool preso = false;
    while (m_d.numColonne() > m_obiettivo && m_d.numColonne() > 1 && !m_d.interrotto) {
        if (m_d.controllo && m_d.controllo()) {
            m_d.interrotto = true;
            break;
        }
        ScartaColonna(colonnaMenoNecessaria());
        if (!ricuoci(CongelamentiOrtogonale))
            break;
        prendiRecord();
        preso = true;
    }
    if (targetPersi() > 0)
        ripristinaStato(m_record);
    temperatura = 0;
    return preso;
}

} // namespace generatore
