#include "tabelloneuniversale.h"

#include <archives/cl_archivio.h>

namespace TabelloneUniversale {

int valore(int classe, int n)
{
    switch (classe) {
    case DecineNaturali:
        return (n - 1) / 10;
    case DecineCabalistiche:
        return n / 10 == 9 ? 0 : n / 10;
    case Cadenze:
        return n % 10;
    case Figure:
        return n % 9 == 0 ? 9 : n % 9;
    default:
        return -1;
    }
}

namespace {

// The values of every class of the numbers 1..90, looked up instead of computed per draw.
struct Valori
{
    Valori()
    {
        for (int c = 0; c < kClassi; ++c)
            for (int n = 1; n <= 90; ++n)
                v[std::size_t(c)][std::size_t(n)] = std::int16_t(valore(c, n));
    }
    std::array<std::array<std::int16_t, 91>, kClassi> v{};
};

const Valori &valori()
{
    static const Valori t;
    return t;
}

} // namespace

Risultato Calcola(const cl_archivio &lotto, int ruota)
{
    Risultato r;
    const Valori &t = valori();
    std::array<bool, 91> numeroVisto{};
    std::array<std::array<bool, 10>, kClassi> valoreVisto{};
    for (int j = lotto.finric; j >= 1; --j) {
        if (lotto.getEstrProc(j) && lotto.getEstratto(j, ruota, 1) > 0) {
            Riga riga;
            riga.estrazione = j;
            riga.numeri.fill(-1);
            for (auto &c : riga.classi)
                c.fill(-1);
            std::array<int, 5> n{};
            for (int p = 0; p < 5; ++p) {
                n[std::size_t(p)] = lotto.getEstratto(j, ruota, p + 1);
                const int x = n[std::size_t(p)];
                if (x < 1 || x > 90)
                    continue;
                if (!numeroVisto[std::size_t(x)]) {
                    riga.numeri[std::size_t(p)] = std::int16_t(x);
                    ++r.distinti;
                }
                for (int c = 0; c < kClassi; ++c) {
                    const int v = t.v[std::size_t(c)][std::size_t(x)];
                    if (!valoreVisto[std::size_t(c)][std::size_t(v)])
                        riga.classi[std::size_t(c)][std::size_t(p)] = std::int16_t(v);
                }
            }
            // Seen only after the five positions: a new value met twice shows twice.
            for (const int x : n) {
                if (x < 1 || x > 90)
                    continue;
                numeroVisto[std::size_t(x)] = true;
                for (int c = 0; c < kClassi; ++c)
                    valoreVisto[std::size_t(c)][std::size_t(t.v[std::size_t(c)][std::size_t(x)])] = true;
            }
            r.righe.push_back(riga);
        }
        if (j <= lotto.iniric || r.distinti >= 90)
            break;
    }
    return r;
}

std::vector<int> Convergenze(const Riga &riga, int classe1, int classe2)
{
    if (classe1 < 0 || classe1 >= kClassi || classe2 < 0 || classe2 >= kClassi)
        return {};
    const Valori &t = valori();
    std::array<bool, 91> segnato{};
    for (const std::int16_t v : riga.classi[std::size_t(classe1)])
        if (v >= 0)
            for (int n = 1; n <= 90; ++n)
                if (t.v[std::size_t(classe1)][std::size_t(n)] == v)
                    segnato[std::size_t(n)] = true;
    int contati = 0;
    for (const std::int16_t u : riga.classi[std::size_t(classe2)])
        if (u >= 0) {
            ++contati;
            for (int n = 1; n <= 90; ++n)
                if (t.v[std::size_t(classe2)][std::size_t(n)] != u)
                    segnato[std::size_t(n)] = false;
        }
    std::vector<int> out;
    if (contati == 0)
        return out;
    for (int n = 1; n <= 90; ++n)
        if (segnato[std::size_t(n)])
            out.push_back(n);
    return out;
}

} // namespace TabelloneUniversale
