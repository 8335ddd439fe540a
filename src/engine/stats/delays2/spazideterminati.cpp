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
    // An active draw: its wheels' numbers (wheel-major, 0 = not drawn).
    void estrazione(const std::uint8_t *riga, int posizioni)
    {
        ++m_contate;
        bool tutte = true;
        std::array<bool, 91> uscito{};
        for (int d = 1; d <= kRuote; ++d) {
            const std::uint8_t *x = riga + (d - 1) * posizioni;
            if (x[0] == 0) {
                tutte = false;
                continue;
            }
            ++m_estratte[std::size_t(d)];
            for (int p = 0; p < 5; ++p) {
                const int n = x[p];
                if (n < 1 || n > 90)
                    continue;
                m_ultima[std::size_t(n)][std::size_t(d)] = m_estratte[std::size_t(d)];
                const int j = m_spazioDi[std::size_t(n)][std::size_t(d)];
                if (j > 0)
                    m_azzerato[std::size_t(n)][std::size_t(j)] = m_contate;
                uscito[std::size_t(n)] = true;
            }
        }
        // Numbers not drawn keep their order when every wheel was drawn: all their delays grew
        // by one.
        for (int n = 1; n <= 90; ++n)
            if (uscito[std::size_t(n)] || !tutte || !m_classificato)
                classifica(n);
        m_classificato = true;
    }

    [[nodiscard]] Risultato risultato() const
    {
        Risultato r;
        for (int n = 1; n <= 90; ++n)
            for (int j = 1; j <= kRuote; ++j) {
                Spazio &s = r.spazi[std::size_t(n)][std::size_t(j - 1)];
                s.rs = m_contate - m_azzerato[std::size_t(n)][std::size_t(j)];
                s.ruota = m_classificato ? m_ruota[std::size_t(n)][std::size_t(j)] : 0;
                s.rc = s.ruota ? ritardo(n, s.ruota) : 0;
            }
        return r;
    }

private:
    [[nodiscard]] std::int32_t ritardo(int n, int d) const
    {
        return m_estratte[std::size_t(d)] - m_ultima[std::size_t(n)][std::size_t(d)];
    }
    // The wheels of n by current delay, longest first, the lower wheel first on ties.
    void classifica(int n)
    {
        std::array<int, kRuote> ordine{};
        std::array<std::int32_t, kRuote + 1> rit{};
        for (int d = 1; d <= kRuote; ++d) {
            rit[std::size_t(d)] = ritardo(n, d);
            int i = d - 1;
            while (i > 0 && rit[std::size_t(ordine[std::size_t(i - 1)])] < rit[std::size_t(d)]) {
                ordine[std::size_t(i)] = ordine[std::size_t(i - 1)];
                --i;
            }
            ordine[std::size_t(i)] = d;
        }
        for (int j = 1; j <= kRuote; ++j) {
            const int d = ordine[std::size_t(j - 1)];
            m_ruota[std::size_t(n)][std::size_t(j)] = d;
            m_spazioDi[std::size_t(n)][std::size_t(d)] = j;
        }
    }

    std::int32_t m_contate = 0;
    bool m_classificato = false;
    std::array<std::int32_t, kRuote + 1> m_estratte{};
    std::array<std::array<std::int32_t, kRuote + 1>, 91> m_ultima{};
    std::array<std::array<std::int32_t, kRuote + 1>, 91> m_azzerato{};
    std::array<std::array<int, kRuote + 1>, 91> m_ruota{};
    std::array<std::array<int, kRuote + 1>, 91> m_spazioDi{};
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
