#include "triangoloambi.h"

#include "colpiambi.h"
#include "tabelleambi.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>

#include <algorithm>

namespace TabelleAmbi {

void CalcolaTriangolo(const cl_archivio &a, int ruota, int sorte, bool conBonus, Triangolo &t, Progress &progresso)
{
    const bool lotto = a.gioco() == 0;
    t = Triangolo{};
    t.nn = a.getNN();
    const int posizioni = lotto ? 5 : a.getNE() + (conBonus ? a.getNB() : 0);
    const ColpiAmbi colpi(t.nn, std::vector<char>(std::size_t(posizioni) + 1, 1),
                          std::vector<char>(std::size_t(t.nn) + 1, 1), sorte == Ambata);
    const int P = QuantiAmbi(t.nn) + 1;
    std::vector<int> ultimo(std::size_t(P), 0);
    t.Sto.assign(std::size_t(P), 0);
    t.Fre.assign(std::size_t(P), 0);
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const int w = std::clamp(ruota, 1, 11);
    const int ini = std::max(1, a.iniric);
    const int fin = std::min(a.finric, a.NumeroEstrazioni);
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    std::vector<int> buffer(std::size_t(colpi.massimo()) + 1);
    for (int e = ini; e <= fin; ++e) {
        if (e % passo == 0)
            (void)progresso.doPercent(a.iniric, a.finric, e);
        const std::uint8_t *riga = m.riga(e);
        if (!a.getEstrProc(e) || riga == nullptr)
            continue;
        // Position 1 of the wheel (Lotto) or of the draw.
        const std::uint8_t *x = lotto ? riga + (w - 1) * 5 : riga + (1 - m.primaPosizione());
        if (x[0] == 0)
            continue;
        const int c = ++t.contatore;
        const int k = colpi.colpi(x, buffer.data());
        for (int i = 0; i < k; ++i) {
            const std::size_t r = std::size_t(buffer[std::size_t(i)]);
            t.Sto[r] = std::max(t.Sto[r], c - ultimo[r] - 1);
            ultimo[r] = c;
            ++t.Fre[r];
        }
    }
    t.Rc.assign(std::size_t(P), 0);
    for (std::size_t r = 1; r < std::size_t(P); ++r)
        t.Rc[r] = t.contatore - ultimo[r];
}

} // namespace TabelleAmbi
