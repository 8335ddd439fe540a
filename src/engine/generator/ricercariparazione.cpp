#include "generator/ricercariparazione.h"

#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"

#include <cmath>

namespace generatore {

namespace {

// The cooling of a repair: it starts at TemperaturaIniziale, which falls by FattoreRaffreddamento
// every SwapPerTemperatura swaps; below TemperaturaMinima it starts again from the top.
constexpr double TemperaturaIniziale = 0.3;
constexpr double FattoreRaffreddamento = 0.98;
constexpr std::int64_t SwapPerTemperatura = 1000;
constexpr double TemperaturaMinima = 0.02;
// Share of the repair swaps that aim at a short target.
constexpr double QuotaMirata = 0.9;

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
    for (const std::int64_t r : m_persi)
        aggiornaCorto(r);
}

void cl_RicercaRiparazione::esegui(std::int64_t a, int b, int x)
{
    m_persi.clear();
    for (const std::size_t t : m_conSlot[static_cast<std::size_t>(b)])
        m_persi.push_back(bersaglio(a, t));
    raccogliGuadagni(a, b, x);
    applicaScambio(a, b, x);
    for (const std::int64_t r : m_persi)
        aggiornaCorto(r);
    for (const std::int64_t r : m_guadagni)
        aggiornaCorto(r);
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

bool cl_RicercaRiparazione::scambioMirato(std::int64_t escludi, Scambio &s)
{
    if (m_corti.empty())
        return false;
    const int i = m_d.numeriDaIndovinare;
    const int k = m_d.lunghezzaColonna;
    int t[MaxTarget];
    PosizioniDaRango(m_corti[static_cast<std::size_t>(m_mersenne.indice(static_cast<int>(m_corti.size())))], i, t);
    // The columns holding all of the target but one position.
    m_d.colonneConEsattamente(t, i, i - 1, m_candidate);
    std::erase(m_candidate, escludi);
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
        esegui(s.a, s.b, s.x);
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

bool cl_RicercaRiparazione::ripara()
{
    std::int64_t passi = 0;
    temperatura = TemperaturaIniziale;
    while (targetPersi() > 0 && !m_d.interrotto && m_d.numColonne() > 1) {
        if (dueSostituzioni && dueSostituzioni())
            DoppioScambioRiparatore();
        else
            ScambioRiparatore();
        if (++passi == SwapPerTemperatura) {
            passi = 0;
            temperatura *= FattoreRaffreddamento;
            if (temperatura < TemperaturaMinima)
                temperatura = TemperaturaIniziale;
        }
        if (m_d.verificaStop())
            return false;
    }
    return targetPersi() <= 0;
}

void cl_RicercaRiparazione::RicercaPrimatoRiparazione()
{
    prepara();
    m_scopertiIniziali = m_d.targetScoperti;
    m_corti.clear();
    m_indiceCorti.clear();
    while (m_d.numColonne() > m_obiettivo && m_d.numColonne() > 1 && !m_d.interrotto) {
        if (m_d.controllo && m_d.controllo()) {
            m_d.interrotto = true;
            break;
        }
        ScartaColonna(1 + m_generale.indice(static_cast<int>(m_d.numColonne())));
        if (ripara() && !m_d.interrotto) {
            prendiRecord();
            if (m_d.numColonne() == m_obiettivo)
                break;
        }
    }
    temperatura = 0;
    concludi();
}

} // namespace generatore
