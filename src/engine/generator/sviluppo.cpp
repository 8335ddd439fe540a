#include "generator/sviluppo.h"

#include "generator/datigeneratore.h"
#include "generator/rangotarget.h"

#include <core/combinatoria.h>
#include <filter/filtrocompilato.h>

#include <algorithm>
#include <span>
#include <vector>

namespace generatore {

namespace {

// Writes the accepted columns straight into the store's free room and asks the controller
// about every hundredth of the integral count (the columns written so far stored first).
class Avanzamento
{
public:
    Avanzamento(cl_DatiGeneratore &d, std::int64_t colonneIntegrali)
        : m_d(d), m_k(d.lunghezzaColonna), m_passo(std::max<std::int64_t>(1, colonneIntegrali / 100)),
          m_finoAlControllo(m_passo)
    {
    }

    // The column is the k positions p[0..k-1] + base when accettata. False once the run is stopped.
    bool conta(bool accettata, const int *p, int base)
    {
        if (accettata) {
            if (m_cella == m_fine)
                rinnova();
            for (int s = 0; s < m_k; ++s)
                m_cella[s] = static_cast<std::uint8_t>(p[s] + base);
            m_cella += m_k;
        }
        return --m_finoAlControllo != 0 || controlla();
    }

    // Stores what is written and returns the counters.
    ContatoriSviluppo chiudi(std::int64_t colonneIntegrali)
    {
        accoda();
        m_d.ChiudiScritte();
        ContatoriSviluppo n;
        n.colonneIntegrali = colonneIntegrali;
        n.colonneSviluppate = m_visitate + (m_passo - m_finoAlControllo);
        n.colonneScartate = n.colonneSviluppate - m_accettate;
        return n;
    }

private:
    void accoda()
    {
        const std::int64_t m = m_k > 0 ? (m_cella - m_inizio) / m_k : 0;
        if (m > 0)
            m_d.AccodaScritte(m);
        m_accettate += m;
        m_inizio = m_cella;
    }
    void rinnova()
    {
        accoda();
        std::int64_t posti = 0;
        m_inizio = m_cella = m_d.SpazioColonne(1, posti);
        m_fine = m_cella + posti * m_k;
    }
    bool controlla()
    {
        m_visitate += m_passo;
        m_finoAlControllo = m_passo;
        accoda();
        if (m_d.controllo && m_d.controllo())
            m_d.interrotto = true;
        return !m_d.interrotto;
    }

    cl_DatiGeneratore &m_d;
    int m_k;
    std::int64_t m_passo;
    std::int64_t m_finoAlControllo;
    std::int64_t m_visitate = 0;
    std::int64_t m_accettate = 0;
    std::uint8_t *m_inizio = nullptr;
    std::uint8_t *m_cella = nullptr;
    std::uint8_t *m_fine = nullptr;
};

bool colonnaAccettata(const cl_DatiGeneratore &d, std::vector<std::int16_t> &numeri)
{
    if (!d.condizionamentoAttivo || !d.filtro)
        return true;
    for (int s = 1; s <= d.lunghezzaColonna; ++s)
        numeri[static_cast<std::size_t>(s - 1)] = d.numeriScelti[d.colonnaCorrente[static_cast<std::size_t>(s)]];
    return d.filtro(std::span<const std::int16_t>(numeri));
}

// Every k-subset of the positions in lexicographic order, each judged on its own.
void sviluppoSemplice(cl_DatiGeneratore &d, Avanzamento &avanzamento)
{
    const int v = d.numNumeri;
    const int k = d.lunghezzaColonna;
    std::vector<std::int16_t> numeri(static_cast<std::size_t>(k));
    std::vector<int> &c = d.colonnaCorrente;
    for (int s = 1; s <= k; ++s)
        c[static_cast<std::size_t>(s)] = s;
    // Positions 1..v in c[1..k].
    bool ancora = true;
    while (ancora)
        ancora = avanzamento.conta(colonnaAccettata(d, numeri), c.data() + 1, 0)
                 && Principale::SottoinsiemeSuccessivo(c.data() + 1, k, v + 1) >= 0;
}

// The same order, judged by the compiled filter a prefix at a time.
void sviluppoFiltrato(cl_DatiGeneratore &d, Avanzamento &avanzamento)
{
    const std::span<const std::int16_t> lista(d.numeriScelti + 1, static_cast<std::size_t>(d.numNumeri));
    d.corsaFiltro->Sviluppa(lista, d.lunghezzaColonna,
                            [&](std::span<const std::int16_t>, std::span<const int> indici, bool passa) {
                                return avanzamento.conta(passa, indici.data(), 1);
                            });
}

} // namespace

ContatoriSviluppo Sviluppa(cl_DatiGeneratore &d)
{
    const std::int64_t integrali = Binomiale(d.numNumeri, d.lunghezzaColonna);
    d.riservaColonne(integrali);
    d.colonnaCorrente.assign(static_cast<std::size_t>(d.lunghezzaColonna) + 1, 0);
    Avanzamento avanzamento(d, integrali);
    if (d.condizionamentoAttivo && d.corsaFiltro)
        sviluppoFiltrato(d, avanzamento);
    else
        sviluppoSemplice(d, avanzamento);
    return avanzamento.chiudi(integrali);
}

} // namespace generatore
