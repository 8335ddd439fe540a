// Background highlights over a text as ranges of one colour each: a new highlight takes its
// range from the ones beneath it (an outer one continues after it), and highlights go all at
// once or by colour.
#pragma once

#include <cstdint>
#include <vector>

namespace Evidenziazioni {

struct Tratto
{
    int inizio = 0;
    int fine = 0;           // one past the last character
    std::uint32_t colore = 0; // 0x00BBGGRR
    bool operator==(const Tratto &) const = default;
};

// The ranges, ordered and not overlapping, with [inizio, fine) in the colour; an empty
// range changes nothing.
[[nodiscard]] std::vector<Tratto> evidenzia(const std::vector<Tratto> &tratti, int inizio, int fine,
                                            std::uint32_t colore);
// Every range (tutte) or those of the colour taken away.
[[nodiscard]] std::vector<Tratto> rimuovi(const std::vector<Tratto> &tratti, std::uint32_t colore, bool tutte);

} // namespace Evidenziazioni
