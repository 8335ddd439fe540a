// Finite fields GF(q) by their tables, for the designs and the groups built on them.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace generatore {

// GF(q) by its addition and multiplication tables; 0 and 1 are the elements 0 and 1.
struct Campo
{
    int q = 0;
    int caratteristica = 0;
    std::vector<int> somma, prodotto, opposto, inverso;

    [[nodiscard]] int piu(int a, int b) const { return somma[static_cast<std::size_t>(a * q + b)]; }
    [[nodiscard]] int per(int a, int b) const
    {
        return prodotto[static_cast<std::size_t>(a * q + b)];
    }
    [[nodiscard]] int meno(int a, int b) const { return piu(a, opposto[static_cast<std::size_t>(b)]); }
    [[nodiscard]] int potenza(int a, int e) const
    {
        int r = 1;
        for (int j = 0; j < e; ++j)
            r = per(r, a);
        return r;
    }
};

// The power of a prime that q is (q = p^n): p and n, or {0, 0} when q is none.
[[nodiscard]] std::pair<int, int> PotenzaDiPrimo(int q);

// GF(q) for q = p^n with n a product of 2s and 3s (every prime power up to 128 but 32 and 128);
// nullopt for any other q.
[[nodiscard]] std::optional<Campo> CampoFinito(int q);

} // namespace generatore
