#include "premi.h"

#include "combinatoria.h"

#include <array>

namespace Principale {
namespace {

using Tabella = std::array<std::array<double, 11>, 10>; // [played 1..10][hit 0..10]

// Plain play.
constexpr Tabella kBase = {{
    {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 2, 45, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 10, 90, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 4, 15, 140, 0, 0, 0, 0, 0},
    {0, 0, 0, 2, 10, 100, 1000, 0, 0, 0, 0},
    {1, 0, 0, 0, 4, 40, 400, 1600, 0, 0, 0},
    {1, 0, 0, 0, 0, 20, 200, 800, 10000, 0, 0},
    {2, 0, 0, 0, 0, 10, 40, 400, 2000, 100000, 0},
    {2, 0, 0, 0, 0, 5, 15, 150, 1000, 20000, 1000000},
}};

// With the gold number.
constexpr Tabella kOro = {{
    {0, 63, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 25, 70, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 15, 25, 130, 0, 0, 0, 0, 0, 0, 0},
    {0, 10, 15, 40, 200, 0, 0, 0, 0, 0, 0},
    {0, 10, 14, 20, 30, 300, 0, 0, 0, 0, 0},
    {0, 10, 10, 10, 20, 200, 2500, 0, 0, 0, 0},
    {0, 10, 7, 7, 10, 75, 750, 5000, 0, 0, 0},
    {0, 8, 3, 5, 10, 45, 450, 2000, 30000, 0, 0},
    {0, 5, 3, 5, 10, 25, 80, 800, 5000, 250000, 0},
    {0, 10, 3, 3, 5, 20, 25, 250, 2500, 50000, 2500000},
}};

// With the double gold.
constexpr Tabella kDoppioOro = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 250, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 75, 300, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 40, 80, 800, 0, 0, 0, 0, 0, 0},
    {0, 0, 25, 40, 100, 1000, 0, 0, 0, 0, 0},
    {0, 0, 20, 25, 50, 500, 6000, 0, 0, 0, 0},
    {0, 0, 15, 25, 40, 150, 1500, 15000, 0, 0, 0},
    {0, 0, 10, 15, 25, 100, 1000, 5000, 100000, 0, 0},
    {0, 0, 10, 15, 25, 50, 200, 2000, 20000, 500000, 0},
    {0, 0, 10, 15, 20, 30, 70, 500, 5000, 100000, 5000000},
}};

double basePremio(int sorte)
{
    switch (sorte) {
    case -1: return 260.0;
    case 0: return 55.0;
    case 1: return 11.232;
    case 2: return 250.0;
    case 3: return 4500.0;
    case 4: return 120000.0;
    case 5: return 6000000.0;
    default: return 0.0;
    }
}

} // namespace

double PremioLotto(int sorte, int n)
{
    if (sorte > n || n <= 0)
        return 0.0;
    const double base = basePremio(sorte);
    if (base == 0.0)
        return 0.0;
    const double combinazioni = sorte == 0 ? double(n)
        : sorte == -1 ? CombinazioniAmbetto(n) : Combinazioni(n, sorte);
    return combinazioni > 0.0 ? base / combinazioni : 0.0;
}

double PremioDieciLotto(int n, int h, int variante)
{
    if (n < 1 || n > 10 || h < 0 || h > 10)
        return 0.0;
    switch (variante) {
    case 0: return kBase[n - 1][h];
    case 1: return kOro[n - 1][h];
    case 2: return kDoppioOro[n - 1][h];
    default: return 0.0;
    }
}

} // namespace Principale
