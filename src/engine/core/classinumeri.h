// Classes and small helpers on lottery numbers, so that every window classifies a number
// the same way.
#pragma once

#include <QList>

#include <cstdint>

namespace Principale {

// v reduced into 1..m by subtracting m while above it; v <= 0 unchanged.
[[nodiscard]] std::int32_t Fuori90(std::int32_t v, int m);
// The tens digit (floor of n / 10).
[[nodiscard]] int Decina(int n);
// The radicale class 0..8.
[[nodiscard]] int Radicale(int n);
// The vertible number; with strict, 0 for numbers below 10 and those ending in 0 or 9.
[[nodiscard]] int Vertibile(int n, bool stretto);
// True for 1, 2 and every prime; false for n <= 0 and composite numbers.
[[nodiscard]] bool NumeroPrimo(int n);
// Distance of a and b on a circle of m numbers.
[[nodiscard]] int DistanzaCiclometrica(int a, int b, int m);
// The Lotto wheel whose short name labels SuperEnalotto position p (0 outside 1..8).
[[nodiscard]] int RuotaPosizioneSuperEnalotto(int p);
// Sorts elements 1..end ascending in place; element 0 stays.
void OrdinaNumeri(QList<std::int16_t> &numeri);
[[nodiscard]] inline int Massimo(int a, int b) { return a > b ? a : b; }
[[nodiscard]] inline int Minimo(int a, int b) { return a < b ? a : b; }

} // namespace Principale
