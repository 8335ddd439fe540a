#include "agenda/uscitenumeri.h"

#include "agenda/ruotelotto.h"
#include "archives/cl_archivio.h"

#include <algorithm>
#include <array>
#include <cstdint>

UsciteNumeri::UsciteNumeri(const cl_archivio &lotto) : m_da(92, 0)
{
    const RuoteLotto righe(lotto);
    const int ruote = std::min(lotto.matriceEstr().ruote(), 11);
    const int estrazioni = std::min(lotto.NumeroEstrazioni, int(UINT16_MAX));
    // Each wheel's numbers of draw e, position by position, to `fai(x, w, p)`.
    const auto leggi = [&](int e, auto &&fai) {
        const std::uint8_t *riga = righe.riga(e);
        for (int w = 1; w <= ruote; ++w) {
            std::array<std::uint8_t, 5> n{};
            const std::uint8_t *numeri = n.data();
            if (riga && w <= righe.ruote())
                numeri = riga + (w - 1) * 5;
            else
                n = righe.leggi(e, w);
            for (int p = 1; p <= 5; ++p)
                if (const int x = numeri[p - 1]; x >= 1 && x <= 90)
                    fai(x, w, p);
        }
    };
    // Counted first, then laid in one array: no list grows while the draws are read.
    for (int e = 1; e <= estrazioni; ++e)
        leggi(e, [this](int x, int, int) { ++m_da[std::size_t(x) + 1]; });
    for (std::size_t x = 1; x < m_da.size(); ++x)
        m_da[x] += m_da[x - 1];
    m_uscite.resize(m_da.back());
    std::vector<std::uint32_t> dove(m_da.begin(), m_da.end() - 1);
    for (int e = 1; e <= estrazioni; ++e)
        leggi(e, [&](int x, int w, int p) {
            m_uscite[dove[std::size_t(x)]++] = {std::uint16_t(e), std::uint8_t(w), std::uint8_t(p)};
        });
}

std::span<const UsciteNumeri::Uscita> UsciteNumeri::di(int x, int da, int a) const
{
    if (x < 1 || x > 90 || da > a)
        return {};
    const auto inizio = m_uscite.begin() + std::ptrdiff_t(m_da[std::size_t(x)]);
    const auto fine = m_uscite.begin() + std::ptrdiff_t(m_da[std::size_t(x) + 1]);
    const auto primo = std::lower_bound(inizio, fine, da, [](const Uscita &v, int e) { return v.estrazione < e; });
    const auto dopo = std::upper_bound(primo, fine, a, [](int e, const Uscita &v) { return e < v.estrazione; });
    return {primo, dopo};
}
