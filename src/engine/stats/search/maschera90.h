// A set of the numbers 1..90 as two 64-bit words (bit n for number n), with the operations
// the archive searches count with: intersection, population count and the circular
// neighbour shifts (n - 1 and n + 1, where 1 and 90 touch).
#pragma once

#include <array>
#include <bit>
#include <cstdint>

// Bits set in x. Inline in every build: without the processor's population-count
// instruction enabled, std::popcount is a library call, too slow for the inner loops.
[[nodiscard]] inline int Bit64(std::uint64_t x)
{
#if defined(__POPCNT__)
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return int((x * 0x0101010101010101ULL) >> 56);
#endif
}

struct Maschera90
{
    std::uint64_t lo = 0; // numbers 0..63
    std::uint64_t hi = 0; // numbers 64..127

    void aggiungi(int n)
    {
        if (n >= 1 && n <= 90) {
            if (n < 64)
                lo |= std::uint64_t(1) << n;
            else
                hi |= std::uint64_t(1) << (n - 64);
        }
    }
    [[nodiscard]] bool contiene(int n) const
    {
        if (n < 1 || n > 90)
            return false;
        return n < 64 ? (lo >> n) & 1U : (hi >> (n - 64)) & 1U;
    }
    [[nodiscard]] bool vuota() const { return (lo | hi) == 0; }
    [[nodiscard]] int conta() const { return Bit64(lo) + Bit64(hi); }

    friend Maschera90 operator&(Maschera90 a, Maschera90 b) { return {a.lo & b.lo, a.hi & b.hi}; }
    friend Maschera90 operator|(Maschera90 a, Maschera90 b) { return {a.lo | b.lo, a.hi | b.hi}; }
    // The numbers of 1..90 not in the set.
    [[nodiscard]] Maschera90 complemento() const
    {
        constexpr std::uint64_t kLo = ~std::uint64_t(1);                   // 1..63
        constexpr std::uint64_t kHi = (std::uint64_t(1) << 27) - 1;        // 64..90
        return {~lo & kLo, ~hi & kHi};
    }
    // { n - 1 : n in the set }, with 1 going to 90.
    [[nodiscard]] Maschera90 precedenti() const
    {
        Maschera90 r{(lo >> 1) | (hi << 63), hi >> 1};
        r.lo &= ~std::uint64_t(1);
        if (contiene(1))
            r.aggiungi(90);
        return r;
    }
    // { n + 1 : n in the set }, with 90 going to 1.
    [[nodiscard]] Maschera90 successivi() const
    {
        Maschera90 r{lo << 1, (hi << 1) | (lo >> 63)};
        r.hi &= (std::uint64_t(1) << 27) - 1;
        if (contiene(90))
            r.aggiungi(1);
        return r;
    }
};

// The set of the single number n (empty for 0 and numbers above 90), from a table: the
// draws' sets are built without branches.
[[nodiscard]] inline const Maschera90 &MascheraNumero(std::uint8_t n)
{
    static const auto tabella = [] {
        std::array<Maschera90, 256> t{};
        for (int x = 1; x <= 90; ++x)
            t[std::size_t(x)].aggiungi(x);
        return t;
    }();
    return tabella[n];
}

// The set of the k numbers n[0..k-1] (0 and numbers above 90 left out).
[[nodiscard]] inline Maschera90 MascheraDi(const std::uint8_t *n, int k)
{
    Maschera90 d;
    for (int i = 0; i < k; ++i)
        d = d | MascheraNumero(n[i]);
    return d;
}

// Popcount of an intersection, the one operation of the inner loops.
[[nodiscard]] inline int ContaComuni(const Maschera90 &a, const Maschera90 &b)
{
    return Bit64(a.lo & b.lo) + Bit64(a.hi & b.hi);
}
