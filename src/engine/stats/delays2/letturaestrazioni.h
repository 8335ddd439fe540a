// How the delay windows read a draw: the groups of numbers in which a hit is looked for (the
// selected Lotto wheels, or the game's main numbers, with its bonus numbers when asked) and
// whether the draw counts for a delay.
#pragma once

#include <archives/cl_archivio.h>

#include <cstdint>
#include <vector>

namespace Ritardi2 {

class LetturaEstrazioni
{
public:
    // Lotto: the selected wheels 1..11 in order, five numbers each; another game: one group
    // of positions 1..getNE, then the bonus positions (the SuperEnalotto's Jolly) with
    // bonus. Never the extra numbers (SuperStar, gold numbers, Euro numbers, Numerone).
    LetturaEstrazioni(const cl_archivio &a, bool bonus);

    [[nodiscard]] int gruppi() const { return int(m_inizio.size()); }
    [[nodiscard]] int larghezza() const { return m_larghezza; }
    // The wheel of group g on the Lotto (0 on another game).
    [[nodiscard]] int ruota(int g) const { return m_ruote[std::size_t(g)]; }
    // The numbers of group g in draw e (larghezza() of them; 0 = not drawn).
    [[nodiscard]] const std::uint8_t *gruppo(int e, int g) const
    {
        return m_matrice->riga(e) + m_inizio[std::size_t(g)];
    }
    // Whether group g was drawn in e: a Lotto wheel when its first number is there; the
    // group of another game always.
    [[nodiscard]] bool estratto(int e, int g) const { return !m_lotto || gruppo(e, g)[0] != 0; }
    // Whether draw e counts for a delay: on the Lotto when one of the groups was drawn.
    [[nodiscard]] bool contata(int e) const
    {
        for (int g = 0; g < gruppi(); ++g)
            if (estratto(e, g))
                return true;
        return false;
    }

private:
    const Archivi::MatriceEstrazioni *m_matrice = nullptr;
    bool m_lotto = false;
    int m_larghezza = 0;
    std::vector<int> m_inizio;
    std::vector<int> m_ruote;
};

} // namespace Ritardi2
