#include "scommesse.h"

#include <archives/cl_archivio.h>

namespace Scommesse {
namespace {

void vince(Voce &v, int lato)
{
    Lato &s = v.lati[std::size_t(lato)];
    ++s.frequenza;
    if (s.ritardo > s.record)
        s.record = s.ritardo;
    s.ritardo = 0;
    ++v.lati[std::size_t(1 - lato)].ritardo;
}

} // namespace

int SogliaBassi(int nn) { return nn % 2 == 0 ? nn / 2 : nn / 2 + 1; }

int LatoLotto(int tipo, const int (&numeri)[5])
{
    int pari = 0, bassi = 0, somma = 0;
    for (int x : numeri) {
        pari += x % 2 == 0 ? 1 : 0;
        bassi += x < 46 ? 1 : 0;
        somma += x;
    }
    switch (tipo) {
    case PariDispari: return pari >= 3 ? 0 : 1;
    case BassiAlti: return bassi >= 3 ? 0 : 1;
    case PrimoUltimo: return numeri[0] > numeri[4] ? 0 : 1;
    default: return 2 * somma < 455 ? 0 : 1;
    }
}

int LatoNumero(int tipo, int numero, int nn)
{
    if (tipo == PariDispari)
        return numero % 2 == 0 ? 0 : 1;
    return numero <= SogliaBassi(nn) ? 0 : 1;
}

std::vector<Voce> Calcola(const cl_archivio &a, int tipo)
{
    if (a.gioco() == 0) {
        std::vector<Voce> v(12);
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e))
                continue;
            for (int w = 1; w <= 11; ++w) {
                if (a.getEstratto(e, w, 1) <= 0)
                    continue;
                int numeri[5];
                for (int p = 1; p <= 5; ++p)
                    numeri[p - 1] = a.getEstratto(e, w, p);
                vince(v[std::size_t(w)], LatoLotto(tipo, numeri));
            }
        }
        return v;
    }
    const int tutte = a.getNE() + a.getNB() + a.getNX();
    const int nn = a.getNN();
    std::vector<Voce> v(std::size_t(tutte) + 1);
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e) || a.getEstratto(e, 1) <= 0)
            continue;
        for (int i = 1; i <= tutte; ++i) {
            const int x = a.getEstratto(e, i);
            if (x > 0) // a number missing from the draw is neither even nor low
                vince(v[std::size_t(i)], LatoNumero(tipo, x, nn));
        }
    }
    return v;
}

} // namespace Scommesse
