#include "generator/ricercariparazione.h"

#include "generator/fontecasuale.h"

namespace generatore {

std::int64_t cl_RicercaRiparazione::targetPersi() const
{
    return m_d.targetScoperti - m_scopertiIniziali;
}

void cl_RicercaRiparazione::ScartaColonna(std::int64_t c)
{
    eliminaColonna(c);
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

void cl_RicercaRiparazione::esegui(const Scambio &s)
{
    raccogliGuadagni(s.a, s.b, s.x);
    applicaScambio(s.a, s.b, s.x);
}

void cl_RicercaRiparazione::annulla(const Scambio &s)
{
    raccogliGuadagni(s.a, s.b, s.h);
    applicaScambio(s.a, s.b, s.h);
}

void cl_RicercaRiparazione::ScambioRiparatore()
{
    const Scambio s = scambioCasuale(0);
    const auto m = static_cast<std::uint32_t>(m_d.vinciteMultiple);
    raccogliGuadagni(s.a, s.b, s.x);
    std::int64_t delta = 0;
    for (const std::size_t t : m_conSlot[static_cast<std::size_t>(s.b)])
        delta += m_d.conteggioCopertura[static_cast<std::size_t>(bersaglio(s.a, t))] == m ? 1 : 0;
    for (const std::int64_t r : m_guadagni)
        delta -= m_d.conteggioCopertura[static_cast<std::size_t>(r)] + 1 == m ? 1 : 0;
    if (delta <= 0)
        applicaScambio(s.a, s.b, s.x);
}

void cl_RicercaRiparazione::DoppioScambioRiparatore()
{
    if (m_d.numColonne() < 2) {
        ScambioRiparatore();
        return;
    }
    const std::int64_t prima = m_d.targetScoperti;
    const Scambio s1 = scambioCasuale(0);
    const Scambio s2 = scambioCasuale(s1.a);
    esegui(s1);
    esegui(s2);
    if (m_d.targetScoperti > prima) {
        annulla(s2);
        annulla(s1);
    }
}

void cl_RicercaRiparazione::RicercaPrimatoRiparazione()
{
    prepara();
    m_scopertiIniziali = m_d.targetScoperti;
    while (m_d.numColonne() > m_obiettivo && m_d.numColonne() > 1 && !m_d.interrotto) {
        if (m_d.controllo && m_d.controllo()) {
            m_d.interrotto = true;
            break;
        }
        ScartaColonna(1 + m_generale.indice(static_cast<int>(m_d.numColonne())));
        while (targetPersi() > 0 && !m_d.interrotto && m_d.numColonne() > 1) {
            if (dueSostituzioni && dueSostituzioni())
                DoppioScambioRiparatore();
            else
                ScambioRiparatore();
            if (m_d.verificaStop())
                break;
        }
        if (targetPersi() <= 0 && !m_d.interrotto) {
            prendiRecord();
            if (m_d.numColonne() == m_obiettivo)
                break;
        }
    }
    concludi();
}

} // namespace generatore
