// Random numbers: the MT19937 Mersenne Twister, and draws of distinct numbers like a
// lottery draw from the general-purpose generator.
#pragma once

#include <QList>

#include <cstdint>
#include <random>

namespace modMersenne {

// Seeds with the seconds since midnight of the clock.
void Randomizza();
// Seeds with a 32-bit seed (the reference initialisation).
void Inizializza(std::uint32_t seme);
// The next output as a signed 32-bit value (seeded with 5489 when never seeded).
[[nodiscard]] std::int32_t Genera32();
// The same output as unsigned 0..4294967295.
[[nodiscard]] double Genera32Positivo();
// A real in [0, 1].
[[nodiscard]] double CasualeReale();
// A whole number a..b; never outside it.
[[nodiscard]] std::int16_t CasualeIntero(int a, int b);
[[nodiscard]] std::int32_t CasualeLong(std::int32_t a, std::int32_t b);
// The whole number a..b that a real r of [0, 1] stands for; r = 1 gives b.
[[nodiscard]] std::int32_t InteroDaReale(double r, std::int32_t a, std::int32_t b);

} // namespace modMersenne

namespace Principale {

// k distinct numbers of 1..n (n <= 90) in the order drawn, at indices 1..k (index 0 unused).
// The generator is reseeded from the clock unless continua is set. k > n shows a message
// and gives an empty list.
[[nodiscard]] QList<std::int16_t> EstraiNumeri(int k, bool continua, int n);
// k distinct numbers of 1..n (n <= 90) from g into out[0..k-1], in the order drawn.
void EstraiDistinti(std::mt19937 &g, int k, int n, std::int16_t *out);

} // namespace Principale
