// Positional accumulation of a board: for every number, how many cells hold it at each
// position over the eleven wheels, the position it holds most often, and the smallest,
// largest and mean delay of its cells.
#pragma once

#include <array>

class cl_tabellone;

namespace AccumuloPosizionale {

struct Numero
{
    std::array<int, 6> presenze{}; // positions 1..5
    int posizioneMax = 0;          // the lowest position of the largest count, 0 = none
    int presenzeMax = 0;
    int ritardoMin = 0;            // the archive's draw count when the number has no cell
    int ritardoMax = 0;
    int celle = 0;                 // cells summed
    long long sommaRitardi = 0;
    // The mean delay over the cells summed (0 without cells).
    [[nodiscard]] double medio() const { return celle > 0 ? double(sommaRitardi) / celle : 0.0; }
};

using Risultato = std::array<Numero, 91>; // numbers 1..90

// Reads every cell of the board, all eleven wheels; nessuno is the delay minimum of a
// number without cells (the archive's draw count).
[[nodiscard]] Risultato Calcola(const cl_tabellone &t, int nessuno);

} // namespace AccumuloPosizionale
