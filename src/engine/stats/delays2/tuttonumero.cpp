#include "tuttonumero.h"

#include "letturaestrazioni.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace TuttoNumero {

std::array<Ritardi2::ContatoreRitardo, 12> Lotto(const cl_archivio &lotto, int numero)
{
    std::array<Ritardi2::ContatoreRitardo, 12> c{};
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const int posizioni = m.ultimaPosizione() - m.primaPosizione() + 1;
    const int fine = std::min(lotto.finric, lotto.NumeroEstrazioni);
    for (std::int32_t e = std::max(1, lotto.iniric); e <= fine; ++e) {
        if (!lotto.getEstrProc(e))
            continue;
        c[0].conta();
        const std::uint8_t *riga = m.riga(e) + (1 - m.primaPosizione());
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t *g = riga + (w - 1) * posizioni;
            if (g[0] == 0)
                continue;
            c[std::size_t(w)].conta();
            for (int p = 0; p < 5; ++p)
                if (g[p] == numero) {
                    c[std::size_t(w)].uscita(e);
                    c[0].uscita(e);
                }
        }
    }
    return c;
}

Ritardi2::ContatoreRitardo Gioco(const cl_archivio &a, int numero, bool bonus)
{
    Ritardi2::ContatoreRitardo c;
    if (numero > a.getNN())
        return c;
    const Ritardi2::LetturaEstrazioni lettura(a, bonus);
    const int fine = std::min(a.finric, a.NumeroEstrazioni);
    for (std::int32_t e = std::max(1, a.iniric); e <= fine; ++e) {
        if (!a.getEstrProc(e))
            continue;
        c.conta();
        const std::uint8_t *g = lettura.gruppo(e, 0);
        for (int p = 0; p < lettura.larghezza(); ++p)
            if (g[p] == numero)
                c.uscita(e);
    }
    return c;
}

} // namespace TuttoNumero
