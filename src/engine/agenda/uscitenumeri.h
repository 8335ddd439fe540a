// Where each Lotto number came out: its draws, wheels and positions in draw order, gathered
// in one pass over the archive, so that a play is followed from the hits of its numbers alone.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class cl_archivio;

class UsciteNumeri
{
public:
    struct Uscita
    {
        std::uint16_t estrazione = 0; // an archive holds at most 32767 draws
        std::uint8_t ruota = 0;
        std::uint8_t posizione = 0;
    };

    explicit UsciteNumeri(const cl_archivio &lotto);

    // The hits of number x (1..90) in draws da..a, in draw and wheel order.
    [[nodiscard]] std::span<const Uscita> di(int x, int da, int a) const;

private:
    std::vector<Uscita> m_uscite;     // number 1's hits, then number 2's, ...
    std::vector<std::uint32_t> m_da;  // where number x's hits start, by x 0..91
};
