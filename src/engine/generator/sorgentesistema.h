// A system file as the source of the generator's columns: its series are moved onto the
// numbers chosen in the window, filtered when conditioning is on and rewritten in positions.
// The system opened from the file is left as read, so a second run on it starts afresh.
#pragma once

#include <systems/cl_sistema.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace generatore {

enum class EsitoSorgente {
    Pronta,
    NumeriDiversi, // "sistemi20": the selection does not have as many numbers as the system
    TutteScartate, // "sistemi21": the filter rejected every series
};

struct SorgenteFile
{
    cl_sistema sistema;                // the prepared series, cells as positions 1..v
    std::int16_t numeriScelti[91] = {}; // position -> lottery number (element 0 unused)
    int numNumeri = 0;                 // v
    int lunghezzaColonna = 0;          // k, the longest series
    std::int64_t serieOrigine = 0;     // the series of the file (the "integral" count)
};

using FiltroNumeri = std::function<bool(std::span<const std::int16_t>)>;

// selezionati: the numbers chosen in the window, ascending. filtro: empty when conditioning
// is off. avanzamento(s, S) is called every S / 80 series of the filtering.
[[nodiscard]] EsitoSorgente PreparaSistemaSorgente(const cl_sistema &origine, std::span<const int> selezionati,
                                                   const FiltroNumeri &filtro, SorgenteFile &sorgente,
                                                   const std::function<void(std::int64_t, std::int64_t)> &avanzamento = {});

// The series of a system as columns (cells 1..num1max, 0 for an empty slot).
[[nodiscard]] std::vector<std::vector<int>> ColonneDelSistema(const cl_sistema &s);

} // namespace generatore
