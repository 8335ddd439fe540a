#include "generator/sviluppo.h"

#include "generator/datigeneratore.h"
#include "generator/rangotarget.h"

#include <algorithm>
#include <span>
#include <vector>

namespace generatore {

namespace {

bool colonnaAccettata(const cl_DatiGeneratore &d, std::vector<std::int16_t> &numeri)
{
    if (!d.condizionamentoAttivo || !d.filtro)
        return true;
    for (int s = 1; s <= d.lunghezzaColonna; ++s)
        numeri[static_cast<std::size_t>(s - 1)] = d.numeriScelti[d.colonnaCorrente[static_cast<std::size_t>(s)]];
    return d.filtro(std::span<const std::int16_t>(numeri));
}

} // namespace

ContatoriSviluppo Sviluppa(cl_DatiGeneratore &d)
{
    ContatoriSviluppo n;
    const int v = d.numNumeri;
    const int k = d.lunghezzaColonna;
    n.colonneIntegrali = Binomiale(v, k);
    const std::int64_t passo = std::max<std::int64_t>(1, n.colonneIntegrali / 100);
    std::int64_t finoAlControllo = passo;
    d.riservaColonne(n.colonneIntegrali);
    std::vector<std::int16_t> numeri(static_cast<std::size_t>(k));
    std::vector<int> &c = d.colonnaCorrente;
    c.assign(static_cast<std::size_t>(k) + 1, 0);
    for (int s = 1; s <= k; ++s)
        c[static_cast<std::size_t>(s)] = s;
    while (true) {
        if (colonnaAccettata(d, numeri))
            d.MemorizzaColonna();
        else
            ++n.colonneScartate;
        ++n.colonneSviluppate;
        if (--finoAlControllo == 0) {
            finoAlControllo = passo;
            if (d.controllo && d.controllo())
                d.interrotto = true;
        }
        if (d.interrotto)
            break;
        int j = k;
        while (j >= 1 && c[static_cast<std::size_t>(j)] == v - k + j)
            --j;
        if (j < 1)
            break;
        ++c[static_cast<std::size_t>(j)];
        for (int t = j + 1; t <= k; ++t)
            c[static_cast<std::size_t>(t)] = c[static_cast<std::size_t>(t - 1)] + 1;
    }
    return n;
}

} // namespace generatore
