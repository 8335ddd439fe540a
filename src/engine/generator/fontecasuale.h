// The uniform random source of the reduction and the record searches, seeded once per run.
#pragma once

#include "generator/motoremersenne.h"

#include <cstdint>

namespace generatore {

class FonteCasuale
{
public:
    explicit FonteCasuale(std::uint32_t seme = 1) : m_motore(seme) {}
    void semina(std::uint32_t seme) { m_motore.seed(seme); }
    // A uniform value in [0, 1).
    [[nodiscard]] double uniforme() { return m_motore() * (1.0 / 4294967296.0); }
    // A position 1..v: Int(v * u + 1).
    [[nodiscard]] int posizione(int v) { return indice(v) + 1; }
    // An index 0..n-1: Int(n * u).
    [[nodiscard]] int indice(int n)
    {
        const auto x = static_cast<std::uint64_t>(m_motore());
        // u = x / 2^32 exactly, and n * x fits the 53 bits of a double below 2^21: the product
        // is exact and its whole part is the product shifted, with no rounding to differ.
        if (n >= 0 && n < (1 << 21))
            return static_cast<int>((static_cast<std::uint64_t>(n) * x) >> 32);
        return static_cast<int>(n * (static_cast<double>(x) * (1.0 / 4294967296.0)));
    }

private:
    MotoreMersenne m_motore;
};

} // namespace generatore
