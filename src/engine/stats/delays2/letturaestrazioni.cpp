#include "letturaestrazioni.h"

namespace Ritardi2 {

LetturaEstrazioni::LetturaEstrazioni(const cl_archivio &a, bool bonus)
    : m_matrice(&a.matriceEstr()), m_lotto(a.gioco() == 0)
{
    const int prima = m_matrice->primaPosizione();
    if (m_lotto) {
        const int posizioni = m_matrice->ultimaPosizione() - prima + 1;
        m_larghezza = 5;
        for (int w = 1; w <= 11; ++w)
            if (a.getRuotaSel(w)) {
                m_inizio.push_back((w - 1) * posizioni + (1 - prima));
                m_ruote.push_back(w);
            }
        return;
    }
    m_larghezza = a.getNE() + (bonus ? a.getNB() : 0);
    m_inizio.push_back(1 - prima);
    m_ruote.push_back(0);
}

} // namespace Ritardi2
