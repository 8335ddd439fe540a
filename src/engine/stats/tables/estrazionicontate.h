// The counted draws of a statistics pass and how their numbers are read from the draw
// matrix: the list of draws and their rows, where each draw's row starts, and the slot each number byte
// goes to (the spare slot for a number that is not selected or out of range).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace TabelleEstratti {

struct EstrazioniContate
{
    const std::uint8_t *dati = nullptr; // the row of draw e starts at dati + e * larghezza
    std::size_t larghezza = 0;
    std::vector<int> estrazioni;        // the counted draws, in order
    std::vector<const std::uint8_t *> righe; // their rows
    std::array<std::uint8_t, 256> slot{}; // number byte -> the number, or the spare slot nn + 1

    [[nodiscard]] const std::uint8_t *riga(int e) const { return dati + std::size_t(e) * larghezza; }
    [[nodiscard]] int quante() const { return int(estrazioni.size()); }
};

} // namespace TabelleEstratti
