// The uniform random source of the reduction and the record searches, seeded once per run.
#pragma once

#include <cstdint>
#include <random>

namespace generatore {

class FonteCasuale
{
public:
    explicit FonteCasuale(std::uint32_t seme = 1) : m_motore(seme) {}
    void semina(std::uint32_t seme) { m_motore.seed(seme); }
    // A uniform value in [0, 1).
    [[nodiscard]] double uniforme() { return m_motore() * (1.0 / 4294967296.0); }
    // A position 1..v: Int(v * u + 1).
    [[nodiscard]] int posizione(int v) { return static_cast<int>(v * uniforme()) + 1; }
    // An index 0..n-1.
    [[nodiscard]] int indice(int n) { return static_cast<int>(n * uniforme()); }

private:
    std::mt19937 m_motore;
};

} // namespace generatore
