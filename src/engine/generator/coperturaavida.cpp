#include "generator/coperturaavida.h"

#include "generator/rangotarget.h"

#include "core/combinatoria.h"

#include <bit>
#include <cstdint>

namespace generatore {

namespace {

constexpr int MassimoNumeri = 62;
constexpr std::int64_t MassimoKInsiemi = 8000000;
constexpr std::int64_t MassimoTInsiemi = 2000000;
// The k-sets looked at between two questions to `ferma`.
constexpr std::int64_t PassiTraControlli = std::int64_t(1) << 20;

// The next set of the same size in colexicographic order (the next larger mask).
std::uint64_t Successiva(std::uint64_t m)
{
    const std::uint64_t basso = m & (~m + 1);
    const std::uint64_t somma = m + basso;
    return somma | (((m ^ somma) >> 2) / basso);
}

// The greedy's state: which t-sets are held, each by its colexicographic rank (numbers 0..v-1,
// the sum of C(p, j + 1) over the j-th smallest p), and the t-subsets of a k-set as indices.
class Avida
{
public:
    Avida(int v, int k, int t)
        : m_k(k), m_t(t), m_tenuto(std::size_t(Binomiale(v, t)), 0), m_restano(Binomiale(v, t))
    {
        int sel[MaxTarget];
        for (int j = 0; j < t; ++j)
            sel[j] = j;
        do
            m_sottoinsiemi.insert(m_sottoinsiemi.end(), sel, sel + t);
        while (Principale::SottoinsiemeSuccessivo(sel, t, k) >= 0);
    }

    [[nodiscard]] std::int64_t restano() const { return m_restano; }

    // The t-subsets of the k-set m not yet held; with `prendi`, they become held.
    int guadagno(std::uint64_t m, bool prendi)
    {
        const TabellaBinomiali &c = Binomiali();
        int p[MaxTarget];
        for (int j = 0; j < m_k; ++j, m &= m - 1)
            p[j] = std::countr_zero(m);
        int nuovi = 0;
        for (std::size_t s = 0; s < m_sottoinsiemi.size(); s += std::size_t(m_t)) {
            std::int64_t r = 0;
            for (int j = 0; j < m_t; ++j)
                r += c[std::size_t(p[m_sottoinsiemi[s + std::size_t(j)]])][std::size_t(j + 1)];
            char &x = m_tenuto[std::size_t(r)];
            nuovi += x == 0 ? 1 : 0;
            if (prendi)
                x = 1;
        }
        if (prendi)
            m_restano -= nuovi;
        return nuovi;
    }

private:
    int m_k, m_t;
    std::vector<int> m_sottoinsiemi;
    std::vector<char> m_tenuto;
    std::int64_t m_restano;
};

std::vector<int> Numeri(std::uint64_t m)
{
    std::vector<int> c;
    for (; m != 0; m &= m - 1)
        c.push_back(std::countr_zero(m) + 1);
    return c;
}

} // namespace

bool AvidaAdatta(int v, int k, int t)
{
    return v <= MassimoNumeri && t >= 1 && t < k && k < v && k <= MaxTarget
           && Binomiale(v, k) <= MassimoKInsiemi && Binomiale(v, t) <= MassimoTInsiemi;
}

// A k-set's gain only falls as columns come in: each keeps the last gain found as a bound, and is
// valued again only while that bound reaches the level, the largest gain still possible. A k-set
// whose gain equals the level is the first of the largest in order (those before it were valued
// at this level and found lower), so it is taken at once; the level falls after a whole pass.
std::vector<std::vector<int>> CoperturaAvida(int v, int k, int t,
                                             const std::function<bool()> &ferma)
{
    if (!AvidaAdatta(v, k, t))
        return {};
    const std::int64_t blocchi = Binomiale(v, k);
    const auto massimo = static_cast<std::uint16_t>(Binomiale(k, t));
    std::vector<std::uint16_t> limite(std::size_t(blocchi), massimo);
    Avida stato(v, k, t);
    std::vector<std::vector<int>> colonne;
    std::int64_t passi = 0;
    for (int livello = massimo; livello > 0 && stato.restano() > 0; --livello) {
        std::uint64_t m = (std::uint64_t{1} << k) - 1;
        for (std::int64_t r = 0; r < blocchi && stato.restano() > 0; ++r, m = Successiva(m)) {
            if (++passi % PassiTraControlli == 0 && ferma && ferma())
                return {};
            if (limite[std::size_t(r)] < livello)
                continue;
            const int g = stato.guadagno(m, false);
            limite[std::size_t(r)] = static_cast<std::uint16_t>(g);
            if (g == livello) {
                stato.guadagno(m, true);
                limite[std::size_t(r)] = 0;
                colonne.push_back(Numeri(m));
            }
        }
    }
    return colonne;
}

} // namespace generatore
