#include "generator/ricercaortogonale.h"

#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"
#include "generator/riduzione.h"

#include "core/combinatoria.h"
#include "core/ordinapochi.h"

#include <algorithm>

namespace generatore {

namespace {

// Passes without a record, per column of the record, after which the search is stalled.
constexpr std::int64_t PassiRistagno = 5;

// Every n-subset of the slots 1..k, in lexicographic order.
std::vector<std::vector<int>> sottoinsiemiSlot(int k, int n)
{
    std::vector<std::vector<int>> out;
    std::vector<int> a(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        a[static_cast<std::size_t>(j)] = j + 1;
    if (n > 0)
        do
            out.push_back(a);
        while (Principale::SottoinsiemeSuccessivo(a.data(), n, k + 1) >= 0);
    return out;
}

} // namespace

cl_RicercaOrtogonale::cl_RicercaOrtogonale(cl_DatiGeneratore &dati, FonteCasuale &generale,
                                           FonteCasuale &mersenne)
    : m_d(dati), m_generale(generale), m_mersenne(mersenne)
{
    m_sottoinsiemi = sottoinsiemiSlot(m_d.lunghezzaColonna, m_d.numeriDaIndovinare);
    m_premi = m_sottoinsiemi.size();
    m_conSlot.assign(static_cast<std::size_t>(m_d.lunghezzaColonna) + 1, {});
    for (std::size_t t = 0; t < m_premi; ++t)
        for (const int s : m_sottoinsiemi[t])
            m_conSlot[static_cast<std::size_t>(s)].push_back(t);
}

void cl_RicercaOrtogonale::salvaTargetColonna(std::int64_t c)
{
    const int i = m_d.numeriDaIndovinare;
    for (const std::vector<int> &sub : m_sottoinsiemi) {
        int a[MaxTarget];
        for (int j = 0; j < i; ++j)
            a[j] = m_d.cella(c, sub[static_cast<std::size_t>(j)]);
        Principale::OrdinaPochi(a, i);
        m_targetDiColonna.push_back(RangoTarget(a, i));
    }
}

void cl_RicercaOrtogonale::prendiRecord()
{
    m_record = m_d.istantanea();
    m_d.annunciaRecord();
}

void cl_RicercaOrtogonale::prepara()
{
    m_targetDiColonna.clear();
    for (std::int64_t c = 1; c <= m_d.numColonne(); ++c)
        salvaTargetColonna(c);
    m_sospesa.assign(static_cast<std::size_t>(m_d.numColonne()) + 1, false);
    m_record = m_d.istantanea();
    m_limite = 0;
    m_obiettivo = 0;
    if (!m_d.condizionamentoAttivo) {
        m_limite = LimiteTeoricoOrtogonale(m_d.numNumeri, m_d.lunghezzaColonna, m_d.sorteGarantita,
                                           m_d.numeriDaIndovinare);
        m_obiettivo = ObiettivoColonne(m_limite);
    }
}

void cl_RicercaOrtogonale::concludi()
{
    m_d.interrotto = false;
    m_simmetrico = !m_d.condizionamentoAttivo && static_cast<double>(m_record.numColonne) == m_limite;
    m_d.ripristina(m_record);
}

void cl_RicercaOrtogonale::RicercaPrimatoOrtogonale()
{
    prepara();
    bool calcio = false;
    bool riprendi = false;
    std::int64_t passiSenzaRecord = 0;
    while (m_d.numColonne() > m_obiettivo && !m_d.interrotto) {
        if (m_d.controllo && m_d.controllo()) {
            m_d.interrotto = true;
            break;
        }
        if (!riprendi && RimuoviColonneSuperflue() && m_d.numColonne() < m_record.numColonne) {
            prendiRecord();
            passiSenzaRecord = 0;
            if (m_d.numColonne() == m_obiettivo)
                break;
        }
        riprendi = false;
        if (m_d.interrotto)
            break;
        if (++passiSenzaRecord > PassiRistagno * m_record.numColonne) {
            passiSenzaRecord = 0;
            calcio = false;
            (void)scendiDalRecord();
            m_sospesa.assign(static_cast<std::size_t>(m_d.numColonne()) + 1, false);
            continue;
        }
        (void)ScambioNeutroOrtogonale();
        const bool secondo = ScambioNeutroOrtogonale();
        if (!secondo || calcio) {
            aggiungiColonnaCasuale();
            calcio = false;
            m_sospesa.assign(static_cast<std::size_t>(m_d.numColonne()) + 1, false);
            m_sospesa.back() = true;
        }
        while (!m_d.interrotto && !ScambioNeutroOrtogonale()) {
            if (!m_d.condizionamentoAttivo) {
                calcio = true;
                riprendi = true;
                break;
            }
            if (m_d.controllo && m_d.controllo())
                m_d.interrotto = true;
        }
    }
    concludi();
}

bool cl_RicercaOrtogonale::RimuoviColonneSuperflue()
{
    bool rimosso = false;
    std::int64_t ultimaRimasta = 0;
    std::int64_t j = 1;
    while (j <= m_d.numColonne()) {
        if (!m_sospesa[static_cast<std::size_t>(j)] && RimuoviColonnaSeSuperflua(j)) {
            rimosso = true;
            m_sospesa.assign(static_cast<std::size_t>(m_d.numColonne()) + 1, false);
            if (j >= m_d.numColonne() || m_d.interrotto)
                break;
            j = ultimaRimasta + 1;
            continue;
        }
        ultimaRimasta = j;
        if (j >= m_d.numColonne() || m_d.interrotto)
            break;
        ++j;
    }
    return rimosso;
}

bool cl_RicercaOrtogonale::RimuoviColonnaSeSuperflua(std::int64_t c)
{
    if (m_d.tuttiINumeri)
        for (int s = 1; s <= m_d.lunghezzaColonna; ++s)
            if (m_d.cella(c, s) != 0 && m_d.frequenza(m_d.cella(c, s)) == 1)
                return false;
    const auto m = static_cast<std::uint32_t>(m_d.vinciteMultiple);
    for (std::size_t t = 0; t < m_premi; ++t)
        if (m_d.conteggioCopertura[static_cast<std::size_t>(bersaglio(c, t))] <= m)
            return false;
    eliminaColonna(c);
    return true;
}

void cl_RicercaOrtogonale::eliminaColonna(std::int64_t c)
{
    for (std::size_t t = 0; t < m_premi; ++t) {
        const auto r = static_cast<std::size_t>(bersaglio(c, t));
        if (m_d.richiesto(static_cast<std::int64_t>(r))
            && m_d.conteggioCopertura[r] == static_cast<std::uint32_t>(m_d.vinciteMultiple))
            ++m_d.targetScoperti;
        --m_d.conteggioCopertura[r];
    }
    const auto inizio = m_targetDiColonna.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(c - 1) * m_premi);
    m_targetDiColonna.erase(inizio, inizio + static_cast<std::ptrdiff_t>(m_premi));
    m_d.EliminaColonna(c);
}

void cl_RicercaOrtogonale::aggiungiColonnaCasuale()
{
    m_d.EstraiColonnaCasuale(m_generale);
    m_d.MemorizzaColonna();
    salvaTargetColonna(m_d.numColonne());
}

bool cl_RicercaOrtogonale::slotSicuro(std::int64_t a, int b) const
{
    const auto m = static_cast<std::uint32_t>(m_d.vinciteMultiple);
    for (const std::size_t t : m_conSlot[static_cast<std::size_t>(b)])
        if (m_d.conteggioCopertura[static_cast<std::size_t>(bersaglio(a, t))] == m)
            return false;
    return true;
}

std::int64_t cl_RicercaOrtogonale::rangoConSostituto(std::int64_t a, std::size_t t, int b, int x) const
{
    const int i = m_d.numeriDaIndovinare;
    int p[MaxTarget];
    for (int j = 0; j < i; ++j) {
        const int s = m_sottoinsiemi[t][static_cast<std::size_t>(j)];
        p[j] = s == b ? x : m_d.cella(a, s);
    }
    Principale::OrdinaPochi(p, i);
    return RangoTarget(p, i);
}

// Tries candidates for slot b of column a; true when a swap was applied.
bool cl_RicercaOrtogonale::provaSlot(std::int64_t a, int b)
{
    const int v = m_d.numNumeri;
    const int k = m_d.lunghezzaColonna;
    const std::vector<std::size_t> &conB = m_conSlot[static_cast<std::size_t>(b)];
    for (int rifiuti = 0; rifiuti < std::max(1, v - k); ++rifiuti) {
        int x = 0;
        do
            x = 1 + m_mersenne.indice(v);
        while (m_d.contiene(a, x));
        m_guadagni.clear();
        bool rifiutato = false;
        for (const std::size_t t : conB) {
            const std::int64_t r = rangoConSostituto(a, t, b, x);
            if (m_d.condizionamentoAttivo
                && (m_d.conteggioCopertura[static_cast<std::size_t>(r)] == 0 || !m_d.richiesto(r))) {
                rifiutato = true;
                break;
            }
            m_guadagni.push_back(r);
        }
        if (rifiutato)
            continue;
        applicaScambio(a, b, x);
        return true;
    }
    return false;
}

void cl_RicercaOrtogonale::raccogliGuadagni(std::int64_t a, int b, int x)
{
    m_guadagni.clear();
    for (const std::size_t t : m_conSlot[static_cast<std::size_t>(b)])
        m_guadagni.push_back(rangoConSostituto(a, t, b, x));
}

void cl_RicercaOrtogonale::applicaScambio(std::int64_t a, int b, int x)
{
    const std::vector<std::size_t> &conB = m_conSlot[static_cast<std::size_t>(b)];
    const auto m = static_cast<std::uint32_t>(m_d.vinciteMultiple);
    for (std::size_t n = 0; n < conB.size(); ++n) {
        std::int64_t &vecchio = m_targetDiColonna[static_cast<std::size_t>(a - 1) * m_premi + conB[n]];
        auto &cv = m_d.conteggioCopertura[static_cast<std::size_t>(vecchio)];
        if (m_d.richiesto(vecchio) && cv == m)
            ++m_d.targetScoperti;
        --cv;
        auto &cn = m_d.conteggioCopertura[static_cast<std::size_t>(m_guadagni[n])];
        ++cn;
        if (m_d.richiesto(m_guadagni[n]) && cn == m)
            --m_d.targetScoperti;
        vecchio = m_guadagni[n];
    }
    m_d.ImpostaCella(a, b, x);
}

bool cl_RicercaOrtogonale::ScambioNeutroOrtogonale()
{
    const std::int64_t n = m_d.numColonne();
    const int k = m_d.lunghezzaColonna;
    if (n == 0)
        return false;
    const std::int64_t a0 = 1 + m_mersenne.indice(static_cast<int>(n));
    std::int64_t a = a0;
    do {
        const int b0 = 1 + m_mersenne.indice(k);
        for (int q = 0; q < k; ++q) {
            const int b = (b0 - 1 + q) % k + 1;
            if (m_d.tuttiINumeri && m_d.frequenza(m_d.cella(a, b)) <= 1)
                continue;
            if (slotSicuro(a, b) && provaSlot(a, b))
                return true;
        }
        a = a % n + 1;
        if (m_d.interrotto)
            return false;
    } while (a != a0);
    return false;
}

} // namespace generatore
