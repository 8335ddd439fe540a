#include "spazideterminati.h"

#include <archives/cl_archivio.h>

#include <algorithm>
#include <memory>

namespace SpaziDeterminati {

namespace {

constexpr int kRuote = 10;

class Stato
{
public:
    // An active draw: its wheels' numbers (wheel-major, 0 = not drawn). A space is reset by the
    // ranking the wheels had before the draw, so the spaces hit are found first, then the
    // draw is counted in.
    void estrazione(const std::uint8_t *riga, int posizioni)
    {
        ++m_contate;
        std::array<std::uint8_t, 50> numeri{}, ruote{}, spazi{};
        int quanti = 0;
        for (int d = 1; d <= kRuote; ++d) {
            const std::uint8_t *x = riga + (d - 1) * posizioni;
            if (x[0] == 0)
                continue;
            for (int p = 0; p < 5; ++p)
                if (x[p] >= 1 && x[p] <= 90) {
                    numeri[std::size_t(quanti)] = x[p];
                    ruote[std::size_t(quanti)] = std::uint8_t(d);
                    spazi[std::size_t(quanti++)] = m_classificato ? std::uint8_t(spazio(x[p], d)) : 0;
                }
        }
        for (int d = 1; d <= kRuote; ++d)
            m_estratte[std::size_t(d)] += riga[(d - 1) * posizioni] != 0;
        for (int i = 0; i < quanti; ++i) {
            const int n = numeri[std::size_t(i)], d = ruote[std::size_t(i)];
            m_ultima[std::size_t(n)][std::size_t(d)] = m_estratte[std::size_t(d)];
            if (spazi[std::size_t(i)] > 0)
                m_azzerato[std::size_t(n)][std::size_t(spazi[std::size_t(i)])] = m_contate;
        }
        m_classificato = true;
    }

    [[nodiscard]] Risultato risultato() const
    {
        Risultato r;
        for (int n = 1; n <= 90; ++n)
            for (int d = 1; d <= kRuote; ++d) {
                const int j = spazio(n, d);
                Spazio &s = r.spazi[std::size_t(n)][std::size_t(j - 1)];
                s.rs = m_contate - m_azzerato[std::size_t(n)][std::size_t(j)];
                s.ruota = m_classificato ? d : 0;
                s.rc = m_classificato ? ritardo(n, d) : 0;
            }
        return r;
    }

private:
    [[nodiscard]] std::int32_t ritardo(int n, int d) const
    {
        return m_estratte[std::size_t(d)] - m_ultima[std::size_t(n)][std::size_t(d)];
    }
    // The space 1..10 of wheel d for n: one plus the wheels more delayed, or as delayed and
    // lower.
    [[nodiscard]] int spazio(int n, int d) const
    {
        const std::int32_t r = ritardo(n, d);
        int piu = 1;
        for (int k = 1; k <= kRuote; ++k) {
            const std::int32_t rk = ritardo(n, k);
            piu += int(rk > r) + int(rk == r && k < d);
        }
        return piu;
    }

    std::int32_t m_contate = 0;
    bool m_classificato = false;
    std::array<std::int32_t, kRuote + 1> m_estratte{};
    std::array<std::array<std::int32_t, kRuote + 1>, 91> m_ultima{};
    std::array<std::array<std::int32_t, kRuote + 1>, 91> m_azzerato{};
};

} // namespace

Risultato Calcola(const cl_archivio &lotto, Progress &progresso)
{
    const Archivi::MatriceEstrazioni &m = lotto.matriceEstr();
    const int posizioni = m.ultimaPosizione() - m.primaPosizione() + 1;
    const int inizio = std::max(1, lotto.iniric);
    const int fine = std::min(lotto.finric, lotto.NumeroEstrazioni);
    const int passo = std::max(1, (fine - inizio) / 80);
    auto stato = std::make_unique<Stato>();
    for (std::int32_t e = inizio; e <= fine; ++e) {
        // Esc is not looked at: the run is short and always completes.
        if ((e - inizio) % passo == 0)
            (void)progresso.doPercent(inizio, fine, e);
        if (lotto.getEstrProc(e))
            stato->estrazione(m.riga(e) + (1 - m.primaPosizione()), posizioni);
    }
    return stato->risultato();
}

} // namespace SpaziDeterminati
