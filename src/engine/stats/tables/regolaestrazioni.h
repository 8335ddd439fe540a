// The counted-draw rule shared by the statistics passes over an archive: the active
// positions and selected numbers as flat flags, where a position sits in a draw row,
// whether a Lotto draw counts for the selected wheels and whether a draw of another game
// was drawn at all.
#pragma once

#include <archives/cl_archivio.h>

#include <QList>

#include <array>
#include <cstdint>
#include <vector>

namespace TabelleEstratti {

// Positions of the game, 1-based flags; missing entries read as off.
inline std::vector<char> flagsPosizioni(const cl_archivio &a, const QList<bool> &posizioni)
{
    const int totale = a.getNE() + a.getNB() + a.getNX();
    std::vector<char> f(std::size_t(totale) + 1, 0);
    if (posizioni.isEmpty()) {
        for (int p = 1; p <= a.getNE(); ++p)
            f[std::size_t(p)] = 1;
    } else {
        for (int p = 1; p <= totale && p < posizioni.size(); ++p)
            f[std::size_t(p)] = posizioni[p] ? 1 : 0;
    }
    return f;
}

inline std::vector<char> numeriSelezionati(const cl_archivio &a, int nn)
{
    std::vector<char> sel(std::size_t(nn) + 1, 0);
    for (int n = 1; n <= nn; ++n)
        sel[std::size_t(n)] = a.getNumero(n) ? 1 : 0;
    return sel;
}

// Where position p of wheel w (Lotto) or position p (other games) sits in a draw row.
inline int offset(const Archivi::MatriceEstrazioni &m, int ruota, int posizione)
{
    const int posizioni = m.ultimaPosizione() - m.primaPosizione() + 1;
    return (m.ruote() > 0 ? (ruota - 1) * posizioni : 0) + posizione - m.primaPosizione();
}

// The selected Lotto wheels, by where their first number sits in a draw row: a draw counts
// when at least one of them was drawn (0 there when it was not). Made once for a pass; the
// check stops at the first wheel drawn.
class RuoteScelte
{
public:
    RuoteScelte(const Archivi::MatriceEstrazioni &m, const std::array<bool, 12> &ruoteSel)
    {
        for (int w = 1; w <= 11; ++w)
            if (ruoteSel[std::size_t(w)])
                m_primi[std::size_t(m_quante++)] = offset(m, w, 1);
    }

    [[gnu::always_inline]] bool qualcunaEstratta(const std::uint8_t *riga) const
    {
        for (int i = 0; i < m_quante; ++i)
            if (riga[m_primi[std::size_t(i)]] != 0)
                return true;
        return false;
    }

private:
    std::array<int, 11> m_primi{};
    int m_quante = 0;
};

// True when a draw row of a game without wheels holds numbers: the 10eLotto has an empty
// row where the Lotto of the day lacks a wheel, and such a draw counts for nothing.
[[gnu::always_inline]] inline bool giocoEstratto(const Archivi::MatriceEstrazioni &m, const std::uint8_t *riga)
{
    return riga[offset(m, 0, 1)] != 0;
}

} // namespace TabelleEstratti
