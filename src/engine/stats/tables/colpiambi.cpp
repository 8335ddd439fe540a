#include "colpiambi.h"

#include "regolaestrazioni.h"
#include "tabelleambi.h"

#include <archives/cl_archivio.h>

#include <utility>

namespace TabelleAmbi {

ColpiAmbi::ColpiAmbi(int nn, std::vector<char> posizioni, std::vector<char> selezionati, bool ambata)
    : m_nn(nn), m_sel(std::move(selezionati)), m_ambata(ambata)
{
    m_sel.resize(std::size_t(nn) + 1, 0);
    for (std::size_t p = 1; p < posizioni.size(); ++p)
        if (posizioni[p])
            m_posizioni.push_back(int(p));
    for (int n = 1; n <= nn; ++n)
        if (m_sel[std::size_t(n)])
            m_elenco.push_back(n);
}

ColpiAmbi::ColpiAmbi(const cl_archivio &a, int nn, std::vector<char> posizioni, bool ambata)
    : ColpiAmbi(nn, std::move(posizioni), TabelleEstratti::numeriSelezionati(a, nn), ambata)
{
}

int ColpiAmbi::massimo() const
{
    const int p = int(m_posizioni.size());
    return m_ambata ? p * int(m_elenco.size()) : p * (p - 1) / 2;
}

int ColpiAmbi::colpi(const std::uint8_t *riga, int *out) const
{
    int k = 0;
    const int quante = int(m_posizioni.size());
    if (m_ambata) {
        for (int i = 0; i < quante; ++i) {
            const int x = riga[m_posizioni[std::size_t(i)] - 1];
            if (!selezionato(x))
                continue;
            for (int n : m_elenco)
                if (n != x)
                    out[k++] = n < x ? Rango(n, x, m_nn) : Rango(x, n, m_nn);
        }
        return k;
    }
    for (int i = 0; i < quante; ++i) {
        const int x = riga[m_posizioni[std::size_t(i)] - 1];
        for (int j = i + 1; j < quante; ++j) {
            const int y = riga[m_posizioni[std::size_t(j)] - 1];
            if (x == 0 || y == 0)
                break;
            if (x != y && selezionato(x) && selezionato(y))
                out[k++] = x < y ? Rango(x, y, m_nn) : Rango(y, x, m_nn);
        }
    }
    return k;
}

} // namespace TabelleAmbi
