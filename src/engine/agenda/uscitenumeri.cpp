#include "agenda/uscitenumeri.h"

#include "agenda/ruotelotto.h"
#include "archives/cl_archivio.h"

#include <algorithm>

UsciteNumeri::UsciteNumeri(const cl_archivio &lotto) : m_uscite(91)
{
    const RuoteLotto righe(lotto);
    const int ruote = std::min(lotto.matriceEstr().ruote(), 11);
    for (auto &u : m_uscite)
        u.reserve(std::size_t(lotto.NumeroEstrazioni) * 55 / 90 + 16);
    for (int e = 1; e <= lotto.NumeroEstrazioni; ++e)
        for (int w = 1; w <= ruote; ++w) {
            const std::array<std::uint8_t, 5> n = righe.leggi(e, w);
            for (int p = 1; p <= 5; ++p)
                if (const int x = n[std::size_t(p - 1)]; x >= 1 && x <= 90)
                    m_uscite[std::size_t(x)].push_back({e, std::uint8_t(w), std::uint8_t(p)});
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
