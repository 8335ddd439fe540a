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

// Stores or counts each column visited and asks the controller about every hundredth of the
// integral count.
class Avanzamento
{
public:
    Avanzamento(cl_DatiGeneratore &d, ContatoriSviluppo &n)
        : m_d(d), m_n(n), m_passo(std::max<std::int64_t>(1, n.colonneIntegrali / 100)), m_finoAlControllo(m_passo)
    {
    }

    // The column is d.colonnaCorrente when accettata. False once the run is stopped.
    bool conta(bool accettata)
    {
        if (accettata)
            m_d.MemorizzaColonna();
        else
            ++m_n.colonneScartate;
        ++m_n.colonneSviluppate;
        if (--m_finoAlControllo == 0) {
            m_finoAlControllo = m_passo;
            if (m_d.controllo && m_d.controllo())
                m_d.interrotto = true;
        }
        return !m_d.interrotto;
    }

private:
    cl_DatiGeneratore &m_d;
    ContatoriSviluppo &m_n;
    std::int64_t m_passo;
    std::int64_t m_finoAlControllo;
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
        ancora = avanzamento.conta(colonnaAccettata(d, numeri)) && Principale::SottoinsiemeSuccessivo(c.data() + 1, k, v + 1) >= 0;
}

// The same order, judged by the compiled filter a prefix at a time.
void sviluppoFiltrato(cl_DatiGeneratore &d, Avanzamento &avanzamento)
{
    const int k = d.lunghezzaColonna;
    const std::span<const std::int16_t> lista(d.numeriScelti + 1, static_cast<std::size_t>(d.numNumeri));
    std::vector<int> &c = d.colonnaCorrente;
    d.corsaFiltro->Sviluppa(lista, k, [&](std::span<const std::int16_t>, std::span<const int> indici, bool passa) {
        if (passa)
            for (int s = 1; s <= k; ++s)
                c[static_cast<std::size_t>(s)] = indici[static_cast<std::size_t>(s - 1)] + 1;
        return avanzamento.conta(passa);
    });
}

} // namespace

ContatoriSviluppo Sviluppa(cl_DatiGeneratore &d)
{
    ContatoriSviluppo n;
    n.colonneIntegrali = Binomiale(d.numNumeri, d.lunghezzaColonna);
    d.riservaColonne(n.colonneIntegrali);
    d.colonnaCorrente.assign(static_cast<std::size_t>(d.lunghezzaColonna) + 1, 0);
    Avanzamento avanzamento(d, n);
    if (d.condizionamentoAttivo && d.corsaFiltro)
        sviluppoFiltrato(d, avanzamento);
    else
        sviluppoSemplice(d, avanzamento);
    return n;
}

} // namespace generatore
