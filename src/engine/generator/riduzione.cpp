#include "generator/riduzione.h"

#include "generator/datigeneratore.h"
#include "generator/fontecasuale.h"
#include "generator/rangotarget.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace generatore {

namespace {

// How many targets ahead the walk fetches the coverage count.
constexpr int DistanzaLettura = 4;

// The columns the store is sized for up front: a few times the fewest that could give every
// target its prizes (a greedy construction seldom needs more), never more than the targets,
// as each step covers at least one more. Beyond it the store grows by doubling; a tight size
// keeps a small run off fresh large pages, whose first touch costs far more than the run.
constexpr std::int64_t MarginePrevisione = 4;

std::int64_t ColonnePreviste(const cl_DatiGeneratore &d)
{
    const std::int64_t premi = std::max<std::int64_t>(1, d.PremiPerColonna(d.lunghezzaColonna));
    const std::int64_t minime = (d.targetDaCoprire * std::max(1, d.vinciteMultiple) + premi - 1) / premi;
    return std::min(d.targetDaCoprire, MarginePrevisione * minime);
}

} // namespace

std::int64_t ScopertiAmmessi(double percentuale, std::int64_t daCoprire)
{
    return static_cast<std::int64_t>(std::nearbyint((1.0 - percentuale) * static_cast<double>(daCoprire)));
}

double LimiteTeoricoOrtogonale(int v, int k, int g, int i)
{
    const double a = static_cast<double>(Binomiale(i - 1, g - 1));
    const double b = static_cast<double>(Binomiale(k, g));
    const double c = static_cast<double>(v - g + 1);
    if (a == 0 || b == 0 || c == 0 || g < 1 || i < g)
        return 0;
    return static_cast<double>(Binomiale(v, g)) / a / b * (v - i + 1) / c;
}

std::int64_t ObiettivoColonne(double limite)
{
    const auto intero = static_cast<std::int64_t>(limite);
    return static_cast<double>(intero) == limite ? intero : intero + 1;
}

EsitoRiduzione cl_Riduzione::Riduci(ParametriRiduzione &par)
{
    const int g = m_d.sorteGarantita;
    const int i = m_d.numeriDaIndovinare;
    m_corretto = false;
    m_ortogonale = par.ottimizzazione == Ottimizzazione::MistoOrtogonale;
    if (m_ortogonale) {
        m_livello = par.livelloOttimizzazione;
        if (i != g)
            return EsitoRiduzione::Ortogonale1;
        if (par.sorgente != Sorgente::Integrali)
            return EsitoRiduzione::Ortogonale2;
    }
    if (par.ottimizzazione == Ottimizzazione::Primato2 && (i != g || m_d.condizionamentoAttivo)) {
        par.ottimizzazione = Ottimizzazione::Primato1;
        m_corretto = true;
    }
    if (m_d.numTarget > SogliaDomandaMemoria && par.domandaMemoria
        && !par.domandaMemoria(MegabyteConteggi(m_d.numTarget)))
        return EsitoRiduzione::MemoriaRifiutata;
    const bool cerca = par.ottimizzazione == Ottimizzazione::Primato1
        || par.ottimizzazione == Ottimizzazione::Primato2;
    const bool ricerca = cerca && m_d.lunghezzaColonna < m_d.numNumeri && par.ricercaPrimato;
    try {
        // The mixed orthogonal system reads the counts, a search moves prizes.
        if (m_d.vinciteMultiple == 1 && !m_ortogonale && !ricerca)
            m_d.iniziaCoperturaABit();
        else
            m_d.iniziaConteggi();
    } catch (const std::bad_alloc &) {
        return EsitoRiduzione::MemoriaEsaurita;
    }
    for (int &t : m_target)
        t = 0;
    m_d.svuotaColonne();
    m_d.riservaColonne(ColonnePreviste(m_d) + static_cast<std::int64_t>(par.colonneIniziali.size()));
    memorizzaIniziali(par.colonneIniziali);
    m_d.scopertiAmmessi = ScopertiAmmessi(m_d.percentualeCopertura, m_d.targetDaCoprire);
    while (m_d.scopertiAmmessi < m_d.targetScoperti && !m_d.interrotto)
        ProssimoTarget(1);
    if (m_d.tuttiINumeri)
        CompletaNumeri();
    if (ricerca && !m_d.interrotto) {
        par.ricercaPrimato(par.ottimizzazione);
        m_d.RicontaCopertura();
    }
    m_d.liberaConteggi();
    return EsitoRiduzione::Completata;
}

// The columns of a file or matrix source are stored (and counted) first.
void cl_Riduzione::memorizzaIniziali(const std::vector<std::vector<int>> &colonne)
{
    for (const std::vector<int> &col : colonne) {
        if (m_d.interrotto)
            return;
        for (int s = 1; s <= m_d.lunghezzaColonna; ++s)
            m_d.colonnaCorrente[static_cast<std::size_t>(s)] =
                static_cast<std::size_t>(s) <= col.size() ? col[static_cast<std::size_t>(s - 1)] : 0;
        m_d.MemorizzaColonna();
    }
}

bool cl_Riduzione::prefissoCoperto(int d) const
{
    const int g = m_d.sorteGarantita;
    if (m_d.vinciteMultiple != 1 || d - 1 < g)
        return false;
    return m_d.colonnaConEsattamente(m_target + 1, d - 1, g);
}

// One walk over the targets with prefix m_target[1..d-1]; returns the depth to resume at
// (20: no jump).
int cl_Riduzione::ProssimoTarget(int d)
{
    if (m_d.interrotto)
        return 0;
    int r = 20;
    if (prefissoCoperto(d))
        return d - 1;
    const int v = m_d.numNumeri;
    const int i = m_d.numeriDaIndovinare;
    const int g = m_d.sorteGarantita;
    // At the last depth the rank is the prefix's part plus C(x - 1, i); the counts of the
    // targets a few steps ahead are fetched early, as they lie far apart.
    const TabellaBinomiali &t = Binomiali();
    std::int64_t base = 1;
    for (int j = 1; j < d; ++j)
        base += t[static_cast<std::size_t>(m_target[j] - 1)][static_cast<std::size_t>(j)];
    const int ultimo = v - i + d;
    for (int x = m_target[d - 1] + 1; x <= ultimo; ++x) {
        m_target[d] = x;
        if (d == i && x + DistanzaLettura <= ultimo)
            m_d.anticipaCopertura(base + t[static_cast<std::size_t>(x + DistanzaLettura - 1)][static_cast<std::size_t>(i)]);
        if (d < i) {
            const int rr = ProssimoTarget(d + 1);
            if (rr < d)
                return rr;
            continue;
        }
        if (m_d.verificaStop())
            return 0;
        if (m_d.targetScoperti <= m_d.scopertiAmmessi)
            return 1;
        // A covered target (the common case) is passed over here, without the step's call.
        const std::int64_t rango = base + t[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(i)];
        if (!m_d.coperto(rango) && PassoRiduzione(rango) && m_d.vinciteMultiple == 1) {
            r = g;
            if (g < i)
                return r;
        }
    }
    return r;
}

void cl_Riduzione::costruisciCandidata(int lunghezza)
{
    const int v = m_d.numNumeri;
    const int i = m_d.numeriDaIndovinare;
    std::uint64_t messo[MaxPosizioni / 64 + 1] = {};
    // Positions are 1..v, so the word and bit are taken unsigned.
    const auto preso = [&](int p) {
        const auto u = static_cast<unsigned>(p);
        return (messo[u / 64] >> (u % 64)) & 1U;
    };
    int *colonna = m_d.colonnaCorrente.data();
    for (int s = 1; s <= m_d.lunghezzaColonna; ++s) {
        int p = 0;
        if (s <= lunghezza) {
            if (s <= i) {
                p = m_target[s];
            } else {
                do
                    p = m_caso.posizione(v);
                while (preso(p));
            }
            messo[static_cast<unsigned>(p) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(p) % 64);
        }
        colonna[s] = p;
    }
}

bool cl_Riduzione::PassoRiduzione(std::int64_t r)
{
    const int i = m_d.numeriDaIndovinare;
    if (!m_d.richiesto(r) && m_d.condizionamentoAttivo)
        return false;
    if (m_d.coperto(r))
        return false;
    int lunghezza = m_d.lunghezzaColonna;
    int tentativi = 0;
    while (true) {
        costruisciCandidata(lunghezza);
        if (++tentativi == 100 * m_livello) {
            tentativi = 0;
            if (lunghezza > i)
                --lunghezza;
        }
        if (!m_ortogonale || !m_d.ColonnaSovrapposta() || m_d.interrotto)
            break;
    }
    if (m_d.interrotto)
        return false;
    m_d.MemorizzaColonna();
    return true;
}

void cl_Riduzione::CompletaNumeri()
{
    const int k = m_d.lunghezzaColonna;
    int c = 0;
    for (int p = 1; p <= m_d.numNumeri; ++p) {
        if (m_d.frequenza(p) != 0)
            continue;
        m_d.colonnaCorrente[static_cast<std::size_t>(++c)] = p;
        if (c == k) {
            m_d.MemorizzaColonna();
            c = 0;
        }
    }
    if (c == 0)
        return;
    for (int s = c + 1; s <= k; ++s) {
        int p = 0;
        bool ripeti = true;
        while (ripeti) {
            p = m_caso.posizione(m_d.numNumeri);
            ripeti = false;
            for (int t = 1; t < s; ++t)
                ripeti = ripeti || m_d.colonnaCorrente[static_cast<std::size_t>(t)] == p;
        }
        m_d.colonnaCorrente[static_cast<std::size_t>(s)] = p;
    }
    m_d.MemorizzaColonna();
}

} // namespace generatore
