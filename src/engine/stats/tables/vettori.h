// Vectors of the compiler's vector extension for the statistics passes: B bytes of T, with
// unaligned loads and stores. 16 bytes is the width every x86-64 processor has; 32 (AVX2) is
// used when the processor runs it, chosen when the program runs: a pass compiles its loop
// once per width, each copy for the instructions of its width.
#pragma once

#include <cstdint>
#include <cstring>

namespace TabelleEstratti {

template <typename T, int B = 16>
struct Vettore
{
    typedef T V __attribute__((vector_size(B)));
};
template <typename T, int B = 16>
using VettoreDi = typename Vettore<T, B>::V;
template <typename T, int B = 16>
constexpr int kCorsie = int(B / sizeof(T));

// Loads and stores as macros of memcpy, so that no function takes or returns a vector wider
// than the default target's (their calling convention would differ).
#define TABELLE_CARICA(v, p) std::memcpy(&(v), (p), sizeof(v))
#define TABELLE_SCRIVI(p, v) std::memcpy((p), &(v), sizeof(v))

// The smallest lane of v: each step folds the upper half of the lanes still in play onto the
// lower half (a few shuffles instead of one extract per lane).
template <typename T, int B>
[[gnu::always_inline]] inline T minimoCorsie(VettoreDi<T, B> v)
{
    using V = VettoreDi<T, B>;
    V corsie{};
    for (int k = 0; k < kCorsie<T, B>; ++k)
        corsie[k] = T(k);
    for (int passo = kCorsie<T, B> / 2; passo >= 1; passo /= 2) {
        const V altro = __builtin_shuffle(v, corsie ^ T(passo));
        v = altro < v ? altro : v;
    }
    return v[0];
}

// The vector width (bytes) the passes use: the widest the processor runs, or the one set.
[[nodiscard]] int larghezzaVettori();
[[nodiscard]] bool larghezzaDisponibile(int byte);
// Sets the width (16 or 32, among those available) for every pass; 0 goes back to the
// processor's widest. For comparing the copies of a loop.
void impostaLarghezzaVettori(int byte);

#if defined(__x86_64__) && defined(__GNUC__)
#define TABELLE_VETTORI_32 [[gnu::target("avx2")]]
#else
#define TABELLE_VETTORI_32
#endif

} // namespace TabelleEstratti
