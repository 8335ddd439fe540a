#include "postideterminati.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <algorithm>

namespace PostiDeterminati {

Risultato Calcola(const cl_archivio &lotto, int ruota, Progress &progresso)
{
    Risultato r;
    std::array<Riga, 91> righe{};
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const int posizioni = m.ultimaPosizione() - m.primaPosizione() + 1;
    const int inizio = (ruota - 1) * posizioni + (1 - m.primaPosizione());
    const int passo = Principale::PassoAvanzamento(lotto.iniric, lotto.finric);
    const std::int32_t fine = std::min(lotto.finric, lotto.NumeroEstrazioni);
    for (std::int32_t e = std::max(1, lotto.iniric); e <= fine; ++e) {
        if (e % passo == 0 && progresso.doPercent(lotto.iniric, lotto.finric, e)) {
            r.interrotto = true;
            return r;
        }
        const std::uint8_t *g = m.riga(e) + inizio;
        if (!lotto.getEstrProc(e) || g[0] == 0)
            continue;
        for (Riga &riga : righe)
            for (Ritardi2::ContatoreRitardo &c : riga.posizioni)
                c.conta();
        for (int p = 0; p < 5 && g[p] != 0; ++p)
            righe[g[p]].posizioni[std::size_t(p)].uscita(e);
        for (Riga &riga : righe) {
            riga.somma = 0;
            for (const Ritardi2::ContatoreRitardo &c : riga.posizioni)
                riga.somma += c.ritardo();
            riga.recordSomma = std::max(riga.recordSomma, riga.somma);
        }
    }
    for (int n = 1; n <= 90; ++n)
        if (lotto.getNumero(n)) {
            righe[std::size_t(n)].numero = n;
            r.righe.push_back(righe[std::size_t(n)]);
        }
    return r;
}

} // namespace PostiDeterminati
