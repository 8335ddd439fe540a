#include "agenda/uscitenumeri.h"

#include "archives/cl_archivio.h"

#include <algorithm>

UsciteNumeri::UsciteNumeri(const cl_archivio &lotto) : m_uscite(91)
{
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const int ruote = std::min(m.ruote(), 11);
    const bool righe = m.primaPosizione() == 1 && m.ultimaPosizione() == 5;
    for (auto &u : m_uscite)
        u.reserve(std::size_t(lotto.NumeroEstrazioni) * 55 / 90 + 16);
    for (int e = 1; e <= lotto.NumeroEstrazioni; ++e) {
        const std::uint8_t *r = m.riga(e);
        for (int w = 1; w <= ruote; ++w)
            for (int p = 1; p <= 5; ++p) {
                const int x = righe && r ? r[(w - 1) * 5 + p - 1] : lotto.getEstratto(e, w, p);
                if (x >= 1 && x <= 90)
                    m_uscite[std::size_t(x)].push_back({e, std::uint8_t(w), std::uint8_t(p)});
            }
    }
}

std::span<const UsciteNumeri::Uscita> UsciteNumeri::di(int x, int da, int a) const
{
    if (x < 1 || x > 90 || da > a)
        return {};
    const std::vector<Uscita> &u = m_uscite[std::size_t(x)];
    const auto primo = std::lower_bound(u.begin(), u.end(), da, [](const Uscita &v, int e) { return v.estrazione < e; });
    const auto dopo = std::upper_bound(primo, u.end(), a, [](int e, const Uscita &v) { return e < v.estrazione; });
    return {primo, dopo};
}
