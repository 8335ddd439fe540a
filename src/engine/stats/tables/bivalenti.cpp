#include "bivalenti.h"

#include <archives/cl_archivio.h>

#include <algorithm>

namespace Bivalenti {

namespace {

// Calls f(group) for every group of `valenza` selected wheels, ascending, whose delays
// (-1 = never out) are equal and not negative.
template <typename F>
void gruppiUguali(const std::array<int, 12> &rit, const std::array<bool, 12> &sel, int valenza, F &&f)
{
    for (int w1 = 1; w1 <= 12 - valenza; ++w1) {
        if (!sel[std::size_t(w1)] || rit[std::size_t(w1)] < 0)
            continue;
        for (int w2 = w1 + 1; w2 <= 13 - valenza; ++w2) {
            if (!sel[std::size_t(w2)] || rit[std::size_t(w2)] != rit[std::size_t(w1)])
                continue;
            if (valenza == 2) {
                f(std::vector<int>{w1, w2});
                continue;
            }
            for (int w3 = w2 + 1; w3 <= 11; ++w3)
                if (sel[std::size_t(w3)] && rit[std::size_t(w3)] == rit[std::size_t(w1)])
                    f(std::vector<int>{w1, w2, w3});
        }
    }
}

std::array<bool, 12> ruoteSelezionate(const cl_archivio &a)
{
    std::array<bool, 12> s{};
    for (int w = 1; w <= 11; ++w)
        s[std::size_t(w)] = a.getRuotaSel(w);
    return s;
}

void ordina(std::vector<Riga> &righe)
{
    std::stable_sort(righe.begin(), righe.end(), [](const Riga &x, const Riga &y) { return x.ritardo > y.ritardo; });
}

} // namespace

std::vector<Riga> Ambi(cl_archivio &a, int valenza, Progress &progresso)
{
    if (!a.modoambi)
        a.ContaAmbi(progresso);
    const std::array<bool, 12> sel = ruoteSelezionate(a);
    std::vector<Riga> righe;
    for (int x = 1; x <= 89; ++x) {
        (void)progresso.doPercent(1, 89, x);
        for (int y = x + 1; y <= 90; ++y) {
            std::array<int, 12> rit{};
            for (int w = 1; w <= 11; ++w)
                rit[std::size_t(w)] = !sel[std::size_t(w)] ? 0 : a.amboFre(w, x, y) < 1 ? -1 : a.amboRit(w, x, y);
            gruppiUguali(rit, sel, valenza, [&](std::vector<int> g) {
                Riga r{x, y, std::move(g), 0, 0, {}};
                r.ritardo = rit[std::size_t(r.ruote[0])];
                r.ultima = a.amboUlt(r.ruote[0], x, y);
                for (int w = 1; w <= 11; ++w)
                    r.ritardi[std::size_t(w)] = a.amboRit(w, x, y);
                righe.push_back(std::move(r));
            });
        }
    }
    ordina(righe);
    return righe;
}

std::vector<Riga> Estratti(cl_archivio &a, int valenza, Progress &progresso)
{
    a.ContaEstratti(progresso);
    const std::array<bool, 12> sel = ruoteSelezionate(a);
    std::vector<Riga> righe;
    for (int n = 1; n <= 90; ++n) {
        (void)progresso.doPercent(1, 90, n);
        std::array<int, 12> rit{};
        for (int w = 1; w <= 11; ++w)
            rit[std::size_t(w)] = !sel[std::size_t(w)] ? 0 : a.ambataFre(n, w) <= 0 ? -1 : a.ambataRit(n, w);
        gruppiUguali(rit, sel, valenza, [&](std::vector<int> g) {
            Riga r{n, 0, std::move(g), 0, 0, {}};
            r.ritardo = rit[std::size_t(r.ruote[0])];
            r.ultima = a.ambataUlt(r.ruote[0], n);
            for (int w = 1; w <= 11; ++w)
                r.ritardi[std::size_t(w)] = a.ambataRit(n, w);
            righe.push_back(std::move(r));
        });
    }
    ordina(righe);
    return righe;
}

} // namespace Bivalenti
