// The prizes one column gives: for every g-subset S of its positions, every set of i
// positions 1..v holding S, visited as its rank (sets holding more than g of the column are
// visited once for each of their g-subsets inside it). Ranks are built a position at a time
// from the table of binomials, with no sorting and no call per prize.
#pragma once

#include "generator/rangotarget.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace generatore {

template <typename Foglia>
class EnumerazionePremi
{
public:
    // `colonna` holds n positions (0 = empty slot, skipped), in any order.
    EnumerazionePremi(const int *colonna, int n, int v, int g, int i, Foglia &foglia)
        : m_v(v), m_g(g), m_i(i), m_foglia(foglia), m_t(Binomiali())
    {
        // Columns are short: each position slides into place.
        for (int s = 0; s < n; ++s) {
            const int p = colonna[s];
            if (p == 0)
                continue;
            int j = m_n++;
            for (; j > 0 && m_pos[j - 1] > p; --j)
                m_pos[j] = m_pos[j - 1];
            m_pos[j] = p;
        }
    }

    // Visits every prize; true when the callback asked to stop.
    bool visita() { return m_g == m_i && m_i > 0 ? intero(0, 0, 0) : sottoinsieme(0, 0); }

private:
    // With g = i every prize is an i-subset of the column itself: its rank grows with each
    // element picked, at the index it takes in S. `somma` is the rank so far, less 1.
    bool intero(int d, int da, std::int64_t somma)
    {
        const auto colonna = static_cast<std::size_t>(d + 1);
        if (d == m_i - 1) {
            for (int x = da; x < m_n; ++x)
                if (m_foglia(somma + m_t[static_cast<std::size_t>(m_pos[x] - 1)][colonna] + 1))
                    return true;
            return false;
        }
        for (int x = da; x <= m_n - (m_i - d); ++x)
            if (intero(d + 1, x + 1, somma + m_t[static_cast<std::size_t>(m_pos[x] - 1)][colonna]))
                return true;
        return false;
    }

    // Picks the g-subset S of the column (indices ascending, so S is sorted).
    bool sottoinsieme(int d, int da)
    {
        if (d == m_g)
            return passo(0, 0, 0, 0);
        for (int x = da; x <= m_n - (m_g - d); ++x) {
            m_s[d] = m_pos[x];
            if (sottoinsieme(d + 1, x + 1))
                return true;
        }
        return false;
    }

    // Fills the sorted target from index j on with the next element of S (index m) or a free
    // position between the previous one and it. `somma` is the rank so far, less 1.
    bool passo(int j, int precedente, int m, std::int64_t somma)
    {
        if (j == m_i)
            return m_foglia(somma + 1);
        const int restanti = m_i - j;           // positions still to place
        const int liberi = restanti - (m_g - m); // of which outside S
        const int limite = m < m_g ? m_s[m] : m_v + 1;
        if (liberi > 0) {
            // The highest a free position here may be, leaving room for the rest.
            const int massimo = std::min(limite - 1, m_v - restanti + 1);
            if (liberi == 1 && m == m_g) {
                // Last position, all of S placed: a straight run of ranks.
                for (int y = precedente + 1; y <= massimo; ++y)
                    if (m_foglia(somma + m_t[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(j + 1)] + 1))
                        return true;
                return false;
            }
            for (int y = precedente + 1; y <= massimo; ++y)
                if (passo(j + 1, y, m, somma + m_t[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(j + 1)]))
                    return true;
        }
        if (m < m_g)
            return passo(j + 1, m_s[m], m + 1, somma + m_t[static_cast<std::size_t>(m_s[m] - 1)][static_cast<std::size_t>(j + 1)]);
        return false;
    }

    int m_v, m_g, m_i;
    Foglia &m_foglia;
    const TabellaBinomiali &m_t;
    int m_pos[MaxPosizioni + 1];
    int m_n = 0;
    int m_s[MaxTarget];
};

// Runs `foglia(rank)` over the prizes of a column; true when it returned true (stop).
template <typename Foglia>
bool PerOgniPremioDi(const int *colonna, int n, int v, int g, int i, Foglia &&foglia)
{
    EnumerazionePremi<std::remove_reference_t<Foglia>> e(colonna, n, v, g, i, foglia);
    return e.visita();
}

} // namespace generatore
