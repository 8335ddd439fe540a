// The formations of a search measured on a drawn Lotto wheel number by number, all at once:
// one byte lane per formation (up to 128). For every number n two rows of lanes are kept:
// whether formation i holds n, and, when it does not, how many of n's circular neighbours
// (n - 1 and n + 1, 1 and 90 touching) it holds. Adding the rows of the drawn numbers gives
// every formation's hits and the neighbour count of its ambetti in a few vector additions.
// Only the blocks of 16 lanes that hold formations are measured and read.
//
// The ambetti of a formation c on a drawn set d: every drawn x of c pairs with the
// neighbours in c (other than x) of every drawn y outside c, so
// ambetti = hits * vicini - #{(x, y) drawn, x in c, y a neighbour of x outside c}.
#pragma once

#include <stats/search/maschera90.h>
#include <core/vicini.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A set of formation lanes 0..127.
struct InsiemeCorsie
{
    std::uint64_t parola[2] = {0, 0};

    [[nodiscard]] bool vuoto() const { return (parola[0] | parola[1]) == 0; }
    [[nodiscard]] int conta() const { return Bit64(parola[0]) + Bit64(parola[1]); }
    // The lowest lane of the set, removed from it; -1 once it is empty.
    int estrai()
    {
        for (int w = 0; w < 2; ++w) {
            if (parola[w] != 0) {
                const int i = std::countr_zero(parola[w]);
                parola[w] &= parola[w] - 1;
                return w * 64 + i;
            }
        }
        return -1;
    }
};

struct CorsieFormazioni
{
    static constexpr int kCorsie = 128;
    using Riga = std::array<std::uint8_t, kCorsie>;

    alignas(16) std::array<Riga, 91> dentro{}; // [n][i]: formation i holds n
    alignas(16) std::array<Riga, 91> vicini{}; // [n][i]: n outside formation i, its neighbours in it
    int usate = 0; // lanes 0..usate-1 measured: whole blocks of 16 holding every formation

    // Formation i (0..127) takes the numbers of c.
    void aggiungi(int i, const Maschera90 &c)
    {
        usate = std::max(usate, (i / 16 + 1) * 16);
        for (int n = 1; n <= 90; ++n) {
            if (c.contiene(n)) {
                dentro[std::size_t(n)][std::size_t(i)] = 1;
                continue;
            }
            vicini[std::size_t(n)][std::size_t(i)] =
                std::uint8_t(int(c.contiene(Principale::VicinoSotto(n))) + int(c.contiene(Principale::VicinoSopra(n))));
        }
    }

    // The lanes of one drawn wheel (the first usate of them): numeri holds its k drawn numbers
    // (0 or above 90 for none).
    struct Misura
    {
        alignas(16) Riga colpiti;
        alignas(16) Riga ambetti;
    };
    void misura(const std::uint8_t *numeri, int k, Misura &m) const
    {
        std::array<const std::uint8_t *, 22> d, v; // the first k written before any read
        k = std::min(k, 22);
        for (int j = 0; j < k; ++j) {
            const std::size_t n = numeri[j] <= 90 ? numeri[j] : 0;
            d[std::size_t(j)] = dentro[n].data();
            v[std::size_t(j)] = vicini[n].data();
        }
#if defined(__SSE2__)
        const __m128i basso = _mm_set1_epi16(0x00FF);
        for (int b = 0; b < usate; b += 16) {
            __m128i c = _mm_setzero_si128(), w = _mm_setzero_si128();
            for (int j = 0; j < k; ++j) {
                c = _mm_add_epi8(c, _mm_load_si128(reinterpret_cast<const __m128i *>(d[std::size_t(j)] + b)));
                w = _mm_add_epi8(w, _mm_load_si128(reinterpret_cast<const __m128i *>(v[std::size_t(j)] + b)));
            }
            // Byte products (each below 256): even bytes, then odd bytes.
            const __m128i pari = _mm_and_si128(_mm_mullo_epi16(c, w), basso);
            const __m128i dispari = _mm_slli_epi16(_mm_mullo_epi16(_mm_srli_epi16(c, 8), _mm_srli_epi16(w, 8)), 8);
            _mm_store_si128(reinterpret_cast<__m128i *>(m.colpiti.data() + b), c);
            _mm_store_si128(reinterpret_cast<__m128i *>(m.ambetti.data() + b), _mm_or_si128(pari, dispari));
        }
#else
        Riga vic{};
        m.colpiti.fill(0);
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < usate; ++i) {
                m.colpiti[std::size_t(i)] = std::uint8_t(m.colpiti[std::size_t(i)] + d[std::size_t(j)][i]);
                vic[std::size_t(i)] = std::uint8_t(vic[std::size_t(i)] + v[std::size_t(j)][i]);
            }
        for (int i = 0; i < usate; ++i)
            m.ambetti[std::size_t(i)] = std::uint8_t(m.colpiti[std::size_t(i)] * vic[std::size_t(i)]);
#endif
        // Two drawn neighbours x, y: y no partner of x in the formations holding x but not y.
        // Most wheels draw no two neighbours: one mask test passes them by.
        const Maschera90 tratti = MascheraDi(numeri, k);
        if ((tratti & tratti.successivi()).vuota())
            return;
        for (int j = 0; j < k; ++j)
            for (int h = 0; h < k; ++h) {
                const int x = numeri[j] <= 90 ? numeri[j] : 0, y = numeri[h] <= 90 ? numeri[h] : 0;
                if (x == 0 || y == 0 || !(y == Principale::VicinoSotto(x) || y == Principale::VicinoSopra(x)))
                    continue;
                const Riga &dx = dentro[std::size_t(x)], &dy = dentro[std::size_t(y)];
                for (int i = 0; i < usate; ++i)
                    m.ambetti[std::size_t(i)] =
                        std::uint8_t(m.ambetti[std::size_t(i)] - (dx[std::size_t(i)] & (1 - dy[std::size_t(i)])));
            }
    }

    // The measured lanes of v at or above soglia (1..255).
    [[nodiscard]] InsiemeCorsie almeno(const Riga &v, std::uint8_t soglia) const
    {
        InsiemeCorsie s;
#if defined(__SSE2__)
        const __m128i t = _mm_set1_epi8(char(soglia));
        for (int b = 0; b < usate / 16; ++b) {
            const __m128i x = _mm_load_si128(reinterpret_cast<const __m128i *>(v.data() + b * 16));
            const auto bit = std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(x, t), x))));
            s.parola[b / 4] |= bit << ((b % 4) * 16);
        }
#else
        for (int i = 0; i < usate; ++i)
            if (v[std::size_t(i)] >= soglia)
                s.parola[i / 64] |= std::uint64_t(1) << (i % 64);
#endif
        return s;
    }
};
