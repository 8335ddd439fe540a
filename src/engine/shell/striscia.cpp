#include "striscia.h"

#include <platform/vbnumerics.h>

#include <algorithm>

namespace Striscia {
namespace {

int fine(int larghezza, double frazione)
{
    return int(Vb::roundHalfEven(double(larghezza) * frazione));
}

Colonne taglia(int prima, int ultima, int larghezza)
{
    Colonne c;
    c.prima = std::max(prima, 0);
    c.ultima = std::min(ultima, larghezza - 1);
    return c;
}

} // namespace

Colonne Stato::avanza(double minimo, double massimo, double valore)
{
    if (!(massimo > minimo))
        return {};
    // The callers pass 4-byte reals: compute the fraction at that precision.
    m_frazione = double(float(float(valore) - float(minimo)) / float(float(massimo) - float(minimo)));
    const int ultima = fine(m_larghezza, m_frazione);
    if (ultima < m_prossima)
        return {};
    const Colonne c = taglia(m_prossima, ultima, m_larghezza);
    m_prossima = ultima + 1;
    return c;
}

Colonne Stato::barraPrecedente() const
{
    return taglia(0, fine(m_larghezza, m_frazione), m_larghezza);
}

} // namespace Striscia
