// The chart of the plays' profit: each play's gain as the agenda's grid shows it, and the gain
// cumulated from the first play.
#pragma once

#include <platform/gridsnapshot.h>

#include <vector>

namespace GraficoAgenda {

struct Serie
{
    std::vector<double> cumulato; // plays 1..i
    std::vector<double> giocata;  // play i
};

// From the grid's gain column (11) of rows 1..rows - 2, read as Italian money text ("1.234,50");
// an empty or unreadable cell counts 0.
[[nodiscard]] Serie serie(const GridSnapshot &griglia);

} // namespace GraficoAgenda
