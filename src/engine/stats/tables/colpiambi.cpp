#include "colpiambi.h"

#include "regolaestrazioni.h"
#include "tabelleambi.h"

#include <archives/cl_archivio.h>

#include <algorithm>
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
    // Rango(a, b) = m_base[a] + b.
    m_base.assign(std::size_t(nn) + 1, 0);
    for (int a = 1; a <= nn; ++a)
        m_base[std::size_t(a)] = Rango(a, a, nn) - a;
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
    const int *base = m_base.data();
    if (m_ambata) {
        for (int i = 0; i < quante; ++i) {
            const int x = riga[m_posizioni[std::size_t(i)] - 1];
            if (!selezionato(x))
                continue;
            for (int n : m_elenco)
                if (n != x)
                    out[k++] = n < x ? base[n] + x : base[x] + n;
        }
        return k;
    }
    // The selected numbers of the row with the stretch of non-empty positions each lies in: a
    // pair is two different numbers of one stretch.
    int valori[32], tratti[32];
    int quanti = 0, tratto = 0;
    for (int i = 0; i < quante && quanti < 32; ++i) {
        const int x = riga[m_posizioni[std::size_t(i)] - 1];
        if (x == 0) {
            ++tratto;
            continue;
        }
        if (selezionato(x)) {
            valori[quanti] = x;
            tratti[quanti++] = tratto;
        }
    }
    for (int i = 0; i < quanti; ++i) {
        const int x = valori[i];
        for (int j = i + 1; j < quanti && tratti[j] == tratti[i]; ++j) {
            // Without a branch on the order: the numbers come in draw order.
            const int y = valori[j];
            const int d = x - y;
            const int meno = d & (d >> 31); // x - y when x < y, else 0
            out[k] = base[y + meno] + x - meno;
            k += d != 0 ? 1 : 0;
        }
    }
    return k;
}

} // namespace TabelleAmbi
