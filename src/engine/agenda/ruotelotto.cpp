#include "agenda/ruotelotto.h"

#include "archives/cl_archivio.h"

#include <algorithm>

RuoteLotto::RuoteLotto(const cl_archivio &lotto)
    : m_lotto(lotto), m_matrice(lotto.matriceEstr()),
      m_inPosto(m_matrice.primaPosizione() == 1 && m_matrice.ultimaPosizione() == 5), m_ruote(m_matrice.ruote()),
      m_prima(m_matrice.riga(1)), m_larghezza(std::size_t(std::max(0, m_matrice.larghezza()))),
      m_estrazioni(m_prima ? m_matrice.estrazioni() : 0)
{
}

std::array<std::uint8_t, 5> RuoteLotto::leggiUnoAUno(int e, int w) const
{
    std::array<std::uint8_t, 5> n{};
    for (int p = 1; p <= 5; ++p)
        n[std::size_t(p - 1)] = std::uint8_t(std::clamp(m_lotto.getEstratto(e, w, p), 0, 255));
    return n;
}
