// The prizes one column gives: for every g-subset S of its positions, every set of i
// positions 1..v holding S, visited as its rank (sets holding more than g of the column are
// visited once for each of their g-subsets inside it). Ranks are built a position at a time
// from the table of binomials, with no sorting and no call per prize.
#pragma once

#include "core/combinatoria.h"
#include "generator/rangotarget.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace generatore {

// PosizioniOrdinate by compares: each position slides into place.
inline int PosizioniOrdinateConfronti(const int *colonna, int n, int *pos)
{
    int m = 0;
    for (int s = 0; s < n; ++s) {
        const int p = colonna[s];
        if (p == 0)
            continue;
        int j = m++;
        for (; j > 0 && pos[j - 1] > p; --j)
            pos[j] = pos[j - 1];
        pos[j] = p;
    }
    return m;
}

// The n positions of a column, empty slots (0) dropped, ascending into `pos`; returns how many.
// Distinct positions (the usual case) are read back in order from a bit mask, with no compare
// to mispredict; otherwise each position slides into place. The mask sits in two registers and
// the positions are distinct when it holds as many bits as there are positions.
[[gnu::always_inline]] inline int PosizioniOrdinate(const int *colonna, int n, int *pos)
{
    static_assert(MaxPosizioni < 128, "two words of mask");
    std::uint64_t basso = 0;
    std::uint64_t alto = 0;
    int m = 0;
    for (int s = 0; s < n; ++s) {
        const int p = colonna[s];
        if (p == 0)
            continue;
        if (p < 0 || p > MaxPosizioni)
            return PosizioniOrdinateConfronti(colonna, n, pos);
        ++m;
        const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(p) % 64);
        basso |= p < 64 ? bit : 0;
        alto |= p < 64 ? 0 : bit;
    }
    if (std::popcount(basso) + std::popcount(alto) != m)
        return PosizioniOrdinateConfronti(colonna, n, pos);
    int k = 0;
    for (std::uint64_t x = basso; x != 0; x &= x - 1)
        pos[k++] = std::countr_zero(x);
    for (std::uint64_t x = alto; x != 0; x &= x - 1)
        pos[k++] = 64 + std::countr_zero(x);
    return m;
}

// The prizes when g = i: every i-subset of the ascending positions pos[0..n-1], as its rank,
// in lexicographic order of its indices c[0] < ... < c[i-1]. The rank grows with each element
// picked, at the index it takes in the subset, so the sums over the first indices are kept and
// the last index runs straight; a loop rather than a recursion, so the callback is inlined.
// True when the callback asked to stop.
template <typename Foglia>
bool PerOgniSottoinsiemeOrdinato(const int *pos, int n, int i, Foglia &foglia)
{
    if (i < 1 || n < i)
        return false;
    const TabellaBinomiali &t = Binomiali();
    const auto termine = [&](int j, int x) {
        return t[static_cast<std::size_t>(pos[x] - 1)][static_cast<std::size_t>(j + 1)];
    };
    const auto ultima = static_cast<std::size_t>(i);
    int c[MaxTarget];
    std::int64_t somma[MaxTarget + 1]; // somma[j]: the part of c[0..j-1]
    somma[0] = 0;
    for (int j = 0; j < i; ++j) {
        c[j] = j;
        somma[j + 1] = somma[j] + termine(j, j);
    }
    while (true) {
        const std::int64_t base = somma[i - 1] + 1;
        for (int x = c[i - 1]; x < n; ++x)
            if (foglia(base + t[static_cast<std::size_t>(pos[x] - 1)][ultima]))
                return true;
        // The next subset of the first i - 1 indices; the last one starts after them.
        const int j = Principale::SottoinsiemeSuccessivo(c, i - 1, n - 1);
        if (j < 0)
            return false;
        c[i - 1] = c[i - 2] + 1;
        for (int l = j; l < i; ++l)
            somma[l + 1] = somma[l] + termine(l, c[l]);
    }
}

template <typename Foglia>
class EnumerazionePremi
{
public:
    // `colonna` holds n positions (0 = empty slot, skipped), in any order.
    EnumerazionePremi(const int *colonna, int n, int v, int g, int i, Foglia &foglia)
        : m_v(v), m_g(g), m_i(i), m_foglia(foglia), m_t(Binomiali())
    {
        m_n = PosizioniOrdinate(colonna, n, m_pos);
    }

    // Visits every prize; true when the callback asked to stop.
    bool visita() { return m_g == m_i && m_i > 0 ? intero() : sottoinsieme(0, 0); }

private:
    bool intero() { return PerOgniSottoinsiemeOrdinato(m_pos, m_n, m_i, m_foglia); }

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
        if (liberi == 1)
            return ultimoLibero(j, precedente, m, somma);
        if (liberi > 0) {
            // The highest a free position here may be, leaving room for the rest.
            const int massimo = std::min(limite - 1, m_v - restanti + 1);
            for (int y = precedente + 1; y <= massimo; ++y)
                if (passo(j + 1, y, m, somma + m_t[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(j + 1)]))
                    return true;
        }
        if (m < m_g)
            return passo(j + 1, m_s[m], m + 1, somma + m_t[static_cast<std::size_t>(m_s[m] - 1)][static_cast<std::size_t>(j + 1)]);
        return false;
    }

    // The last free position of the target, with S from index m on still to place: it runs
    // through the gaps before, between and after those elements, each gap a straight run of
    // ranks over one column of the binomials, in the order the target grows in.
    bool ultimoLibero(int j, int precedente, int m, std::int64_t somma)
    {
        const auto termine = [&](int p, int indice) {
            return m_t[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(indice)];
        };
        std::int64_t prima = 0; // S elements below the gap, at their indices
        std::int64_t dopo = 0;  // S elements above it, one index later for the free position
        for (int r = m; r < m_g; ++r)
            dopo += termine(m_s[r], j + 2 + r - m);
        int da = precedente + 1;
        for (int q = m; q <= m_g; ++q) {
            const int a = q < m_g ? m_s[q] - 1 : m_v;
            const std::int64_t base = somma + prima + dopo + 1;
            const auto indice = static_cast<std::size_t>(j + 1 + q - m);
            for (int y = da; y <= a; ++y)
                if (m_foglia(base + m_t[static_cast<std::size_t>(y - 1)][indice]))
                    return true;
            if (q == m_g)
                break;
            prima += termine(m_s[q], j + 1 + q - m);
            dopo -= termine(m_s[q], j + 2 + q - m);
            da = m_s[q] + 1;
        }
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
