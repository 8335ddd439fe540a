#include "generator/rangotarget.h"

#include <array>

namespace generatore {

namespace {

TabellaBinomiali costruisciBinomiali()
{
    TabellaBinomiali t{};
    for (int n = 0; n <= MaxPosizioni; ++n) {
        t[n][0] = 1;
        for (int k = 1; k <= MaxTarget; ++k)
            t[n][k] = n == 0 ? 0 : t[n - 1][k - 1] + t[n - 1][k];
    }
    return t;
}

} // namespace

const TabellaBinomiali &Binomiali()
{
    static const TabellaBinomiali t = costruisciBinomiali();
    return t;
}

std::int64_t Binomiale(int n, int k)
{
    if (n < 0 || n > MaxPosizioni || k < 0 || k > MaxTarget)
        return 0;
    return Binomiali()[n][k];
}

std::int64_t RangoTarget(const int *a, int n)
{
    if (n < 1 || n > MaxTarget)
        return 0;
    const TabellaBinomiali &t = Binomiali();
    std::int64_t r = a[0];
    for (int j = 1; j < n; ++j)
        r += t[a[j] - 1][j + 1];
    return r;
}

void PosizioniDaRango(std::int64_t r, int n, int *a)
{
    std::int64_t resto = r - 1;
    for (int j = n; j >= 1; --j) {
        int x = j - 1;
        while (Binomiale(x + 1, j) <= resto)
            ++x;
        a[j - 1] = x + 1;
        resto -= Binomiale(x, j);
    }
}

} // namespace generatore
