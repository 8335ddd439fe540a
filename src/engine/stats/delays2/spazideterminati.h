// Fixed spaces ("Spazi Determinati"): every Lotto number on the ten regional wheels ranked, after
// each active draw, by its current delay on them: space 1 the wheel where it is most delayed,
// space 10 the one where it came out last (equal delays: the lower wheel first). A space is
// read like a wheel: the number comes out in space j when drawn on the wheel that held space j
// before the draw; its space delay counts every active draw, a wheel's current delay only the
// draws in which that wheel was drawn.
//
// The ranking is never kept: the space a drawn number's wheel held is its rank among the
// number's ten delays before the draw, counted where the number comes out.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>

class cl_archivio;

namespace SpaziDeterminati {

struct Spazio
{
    std::int32_t rs = 0; // space delay
    int ruota = 0;       // wheel holding the space now, 0 = none (no active draw)
    std::int32_t rc = 0; // current delay of the number on that wheel
};

struct Risultato
{
    // Number 1..90 (0 unused), space 1..10 at index 0..9.
    std::array<std::array<Spazio, 10>, 91> spazi{};
};

[[nodiscard]] Risultato Calcola(const cl_archivio &lotto, Progress &progresso = NullProgress::instance());

} // namespace SpaziDeterminati
