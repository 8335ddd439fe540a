// The counted draws of a statistics pass: the list of draws and their rows in the draw matrix.
#pragma once

#include <cstdint>
#include <vector>

namespace TabelleEstratti {

struct EstrazioniContate
{
    std::vector<int> estrazioni;             // the counted draws, in order
    std::vector<const std::uint8_t *> righe; // their rows

    [[nodiscard]] int quante() const { return int(estrazioni.size()); }
};

} // namespace TabelleEstratti
