#include "generator/datigeneratore.h"

#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"

#include <algorithm>
#include <limits>

namespace generatore {

namespace {

// The (g-subset, completion) enumeration over one column; positions flagged in `usato`.
struct EnumerazionePremi
{
    const std::vector<int> &posizioni; // the column's positions (no empty slots)
    int v, g, i;
    const std::function<bool(std::int64_t)> &foglia;
    bool usato[MaxPosizioni + 1] = {};
    int scelti[MaxTarget] = {};

    std::int64_t rango() const
    {
        int a[MaxTarget];
        std::copy(scelti, scelti + i, a);
        std::sort(a, a + i);
        return RangoTarget(a, i);
    }

    // Depths 1..g take slots of the column; depths g+1..i take free positions, ascending.
    bool visita(int d, int da)
    {
        if (d > i)
            return foglia(rango());
        const bool slot = d <= g;
        const int fine = slot ? static_cast<int>(posizioni.size()) - 1 : v;
        for (int x = da; x <= fine; ++x) {
            const int p = slot ? posizioni[static_cast<std::size_t>(x)] : x;
            if (usato[p])
                continue;
            usato[p] = true;
            scelti[d - 1] = p;
            const int prossimo = (d == g) ? 1 : x + 1;
            const bool stop = visita(d + 1, prossimo);
            usato[p] = false;
            if (stop)
                return true;
        }
        return false;
    }
};

} // namespace

bool cl_DatiGeneratore::inizia()
{
    interrotto = false;
    svuotaColonne();
    colonnaCorrente.assign(static_cast<std::size_t>(lunghezzaColonna) + 1, 0);
    numTarget = Binomiale(numNumeri, numeriDaIndovinare);
    targetDaCoprire = targetScoperti = scopertiAmmessi = targetValutati = 0;
    conteggioCopertura.clear();
    targetRichiesti.clear();
    if (numTarget <= 0 || numTarget > std::numeric_limits<std::int32_t>::max())
        return false;
    targetRichiesti.assign(static_cast<std::size_t>(numTarget) + 1, false);
    return true;
}

void cl_DatiGeneratore::svuotaColonne()
{
    m_matrice.clear();
    m_appartenenza.clear();
    m_numColonne = 0;
    std::fill(std::begin(m_frequenza), std::end(m_frequenza), 0);
}

void cl_DatiGeneratore::iniziaConteggi()
{
    conteggioCopertura.assign(static_cast<std::size_t>(numTarget) + 1, 0);
    targetScoperti = targetDaCoprire;
}

void cl_DatiGeneratore::liberaConteggi()
{
    conteggioCopertura = {};
    if (condizionamentoAttivo)
        targetRichiesti = {};
}

bool cl_DatiGeneratore::contiene(std::int64_t c, int p) const
{
    const std::int64_t bit = numNumeri * (c - 1) + p;
    return (m_appartenenza[static_cast<std::size_t>(bit / 64)] >> (bit % 64)) & 1U;
}

void cl_DatiGeneratore::impostaAppartenenza(std::int64_t c, bool valore)
{
    for (int s = 1; s <= lunghezzaColonna; ++s) {
        const int p = cella(c, s);
        if (p == 0)
            continue;
        const std::int64_t bit = numNumeri * (c - 1) + p;
        std::uint64_t &w = m_appartenenza[static_cast<std::size_t>(bit / 64)];
        const std::uint64_t m = std::uint64_t{1} << (bit % 64);
        w = valore ? (w | m) : (w & ~m);
    }
}

std::vector<int> cl_DatiGeneratore::colonna(std::int64_t c) const
{
    std::vector<int> p;
    for (int s = 1; s <= lunghezzaColonna; ++s)
        if (cella(c, s) != 0)
            p.push_back(cella(c, s));
    return p;
}

bool cl_DatiGeneratore::verificaStop()
{
    if (interrotto)
        return true;
    if ((++m_passiControllo & 4095U) == 0 && controllo && controllo())
        interrotto = true;
    return interrotto;
}

bool cl_DatiGeneratore::PerOgniPremio(std::span<const int> colonna,
                                      const std::function<bool(std::int64_t)> &f) const
{
    std::vector<int> posizioni;
    for (const int p : colonna)
        if (p != 0)
            posizioni.push_back(p);
    EnumerazionePremi e{posizioni, numNumeri, sorteGarantita, numeriDaIndovinare, f};
    return e.visita(1, 0);
}

void cl_DatiGeneratore::aggiungiPremio(std::int64_t r)
{
    std::uint32_t &n = conteggioCopertura[static_cast<std::size_t>(r)];
    if (n < std::numeric_limits<std::uint32_t>::max())
        ++n;
    if (richiesto(r) && n == static_cast<std::uint32_t>(vinciteMultiple))
        --targetScoperti;
}

void cl_DatiGeneratore::togliPremio(std::int64_t r)
{
    std::uint32_t &n = conteggioCopertura[static_cast<std::size_t>(r)];
    if (richiesto(r) && n == static_cast<std::uint32_t>(vinciteMultiple))
        ++targetScoperti;
    --n;
}

void cl_DatiGeneratore::EstraiColonnaCasuale(FonteCasuale &caso)
{
    bool preso[MaxPosizioni + 1] = {};
    for (int s = 1; s <= lunghezzaColonna; ++s) {
        int p = 0;
        do
            p = caso.posizione(numNumeri);
        while (preso[p]);
        preso[p] = true;
        colonnaCorrente[static_cast<std::size_t>(s)] = p;
    }
}

void cl_DatiGeneratore::MemorizzaColonna()
{
    const std::int64_t c = ++m_numColonne;
    m_matrice.resize(static_cast<std::size_t>(c * lunghezzaColonna)); // grows by doubling
    m_appartenenza.resize(static_cast<std::size_t>((numNumeri * c) / 64 + 1), 0);
    for (int s = 1; s <= lunghezzaColonna; ++s) {
        const int p = colonnaCorrente[static_cast<std::size_t>(s)];
        m_matrice[static_cast<std::size_t>((c - 1) * lunghezzaColonna + s - 1)] = static_cast<std::uint8_t>(p);
        if (p != 0)
            ++m_frequenza[p];
    }
    // Bits of a deleted column may linger beyond the store: clear the new column's span.
    for (int p = 1; p <= numNumeri; ++p) {
        const std::int64_t bit = numNumeri * (c - 1) + p;
        m_appartenenza[static_cast<std::size_t>(bit / 64)] &= ~(std::uint64_t{1} << (bit % 64));
    }
    impostaAppartenenza(c, true);
    if (!riduzioneAttiva)
        return;
    const std::vector<int> pos(colonnaCorrente.begin() + 1, colonnaCorrente.end());
    PerOgniPremio(pos, [this](std::int64_t r) {
        if (verificaStop())
            return true;
        aggiungiPremio(r);
        return false;
    });
}

void cl_DatiGeneratore::TogliCopertura(std::int64_t c)
{
    PerOgniPremio(colonna(c), [this](std::int64_t r) {
        togliPremio(r);
        return false;
    });
}

void cl_DatiGeneratore::EliminaColonna(std::int64_t c)
{
    for (int s = 1; s <= lunghezzaColonna; ++s)
        if (cella(c, s) != 0)
            --m_frequenza[cella(c, s)];
    for (std::int64_t j = c; j <= m_numColonne; ++j)
        impostaAppartenenza(j, false);
    const auto k = static_cast<std::ptrdiff_t>(lunghezzaColonna);
    m_matrice.erase(m_matrice.begin() + (c - 1) * k, m_matrice.begin() + c * k);
    --m_numColonne;
    for (std::int64_t j = c; j <= m_numColonne; ++j)
        impostaAppartenenza(j, true);
}

void cl_DatiGeneratore::RimuoviColonna(std::int64_t c)
{
    if (riduzioneAttiva)
        TogliCopertura(c);
    EliminaColonna(c);
}

void cl_DatiGeneratore::SostituisciColonna(std::int64_t c)
{
    if (riduzioneAttiva)
        TogliCopertura(c);
    impostaAppartenenza(c, false);
    for (int s = 1; s <= lunghezzaColonna; ++s) {
        const int vecchio = cella(c, s);
        if (vecchio != 0)
            --m_frequenza[vecchio];
        const int p = colonnaCorrente[static_cast<std::size_t>(s)];
        m_matrice[static_cast<std::size_t>((c - 1) * lunghezzaColonna + s - 1)] = static_cast<std::uint8_t>(p);
        if (p != 0)
            ++m_frequenza[p];
    }
    impostaAppartenenza(c, true);
    if (riduzioneAttiva)
        PerOgniPremio(colonna(c), [this](std::int64_t r) {
            aggiungiPremio(r);
            return false;
        });
}

void cl_DatiGeneratore::ImpostaCella(std::int64_t c, int s, int p)
{
    impostaAppartenenza(c, false);
    const auto idx = static_cast<std::size_t>((c - 1) * lunghezzaColonna + s - 1);
    if (m_matrice[idx] != 0)
        --m_frequenza[m_matrice[idx]];
    m_matrice[idx] = static_cast<std::uint8_t>(p);
    if (p != 0)
        ++m_frequenza[p];
    impostaAppartenenza(c, true);
}

void cl_DatiGeneratore::ripristina(const Istantanea &copia)
{
    svuotaColonne();
    m_matrice = copia.celle;
    m_numColonne = copia.numColonne;
    m_appartenenza.assign(static_cast<std::size_t>((numNumeri * m_numColonne) / 64 + 1), 0);
    for (std::int64_t c = 1; c <= m_numColonne; ++c) {
        impostaAppartenenza(c, true);
        for (int s = 1; s <= lunghezzaColonna; ++s)
            if (cella(c, s) != 0)
                ++m_frequenza[cella(c, s)];
    }
}

std::int64_t cl_DatiGeneratore::PremiPerColonna(int n) const
{
    return Binomiale(n, sorteGarantita)
        * Binomiale(numNumeri - sorteGarantita, numeriDaIndovinare - sorteGarantita);
}

bool cl_DatiGeneratore::ColonnaSovrapposta()
{
    const std::vector<int> pos(colonnaCorrente.begin() + 1, colonnaCorrente.end());
    bool trovato = false;
    PerOgniPremio(pos, [this, &trovato](std::int64_t r) {
        if (verificaStop())
            return true;
        trovato = conteggioCopertura[static_cast<std::size_t>(r)] == static_cast<std::uint32_t>(vinciteMultiple);
        return trovato;
    });
    return trovato && !interrotto;
}

bool cl_DatiGeneratore::accettaTarget(const int *posizioni)
{
    if (!condizionamentoAttivo || !filtro)
        return true;
    std::int16_t numeri[MaxTarget];
    for (int j = 0; j < numeriDaIndovinare; ++j)
        numeri[j] = numeriScelti[posizioni[j]];
    return filtro(std::span<const std::int16_t>(numeri, static_cast<std::size_t>(numeriDaIndovinare)));
}

std::int64_t cl_DatiGeneratore::ValutaTarget()
{
    const int v = numNumeri;
    const int n = numeriDaIndovinare;
    int a[MaxTarget];
    for (int j = 0; j < n; ++j)
        a[j] = j + 1;
    std::int64_t conta = 0;
    // Lexicographic walk over every n-subset of 1..v.
    while (true) {
        if (verificaStop())
            break;
        ++targetValutati;
        const std::int64_t r = RangoTarget(a, n);
        if (!targetRichiesti[static_cast<std::size_t>(r)] && accettaTarget(a)) {
            targetRichiesti[static_cast<std::size_t>(r)] = true;
            ++conta;
        }
        int j = n - 1;
        while (j >= 0 && a[j] == v - n + j + 1)
            --j;
        if (j < 0)
            break;
        ++a[j];
        for (int t = j + 1; t < n; ++t)
            a[t] = a[t - 1] + 1;
    }
    return conta;
}

std::int64_t cl_DatiGeneratore::SegnaTargetColonna(std::span<const int> colonna)
{
    std::int64_t conta = 0;
    const int n = numeriDaIndovinare;
    PerOgniPremio(colonna, [&](std::int64_t r) {
        if (verificaStop())
            return true;
        if (targetRichiesti[static_cast<std::size_t>(r)])
            return false;
        int a[MaxTarget];
        PosizioniDaRango(r, n, a);
        if (accettaTarget(a)) {
            targetRichiesti[static_cast<std::size_t>(r)] = true;
            ++conta;
        }
        return false;
    });
    return conta;
}

double MegabyteConteggi(std::int64_t numTarget)
{
    return static_cast<double>(numTarget) * 2.0 / 1024.0 / 1024.0;
}

} // namespace generatore
