#include "classinumeri.h"

#include <algorithm>
#include <cstdlib>

namespace Principale {

std::int32_t Fuori90(std::int32_t v, int m)
{
    if (v <= 0 || m <= 0)
        return v;
    while (v > m)
        v -= m;
    return v;
}

int Decina(int n) { return n >= 0 ? n / 10 : -((-n + 9) / 10); }

int Radicale(int n)
{
    const int b = Fuori90(n, 90);
    if (b <= 9)
        return b == 9 ? 0 : b;
    if (b % 11 == 0 && b <= 88)
        return b / 11;
    if (b % 10 == 0 && b < 90)
        return b / 10;
    if (b % 10 == 9)
        return (b - 9) / 10;
    return 0;
}

int Vertibile(int n, bool stretto)
{
    const int d = Decina(n);
    const int u = n % 10;
    if (stretto && (n < 10 || u == 0 || u == 9))
        return 0;
    if (u == d)
        return 10 * d + 9;
    if (u == 9 && d != 0)
        return 11 * d;
    return d + 10 * u;
}

bool NumeroPrimo(int n)
{
    if (n <= 0)
        return false;
    for (int k = 2; k * k <= n; ++k) {
        if (n % k == 0)
            return false;
    }
    return true;
}

int DistanzaCiclometrica(int a, int b, int m)
{
    const int d = std::abs(a - b);
    return double(d) <= double(m) / 2.0 ? d : m - d;
}

int RuotaPosizioneSuperEnalotto(int p)
{
    static constexpr int kRuote[] = {0, 1, 3, 5, 6, 7, 8, 10, 11};
    return (p >= 1 && p <= 8) ? kRuote[p] : 0;
}

void OrdinaNumeri(QList<std::int16_t> &numeri)
{
    if (numeri.size() > 2)
        std::stable_sort(numeri.begin() + 1, numeri.end());
}

} // namespace Principale
