// Delays at fixed positions ("Ritardi nei Posti Determinati") of the selected Lotto numbers on
// one wheel: a number comes out at position p when it is the p-th number drawn on the wheel.
// Per number and position its delay counter over the active draws in which the wheel was
// drawn (so the Nazionale is not charged the draws before it existed); per number the sum of
// its five current delays and the highest such sum met at any counted draw, the last one
// included, so that the sum never exceeds its record.
#pragma once

#include "contatoreritardo.h"

#include <platform/progress.h>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace PostiDeterminati {

struct Riga
{
    int numero = 0;
    std::array<Ritardi2::ContatoreRitardo, 5> posizioni{}; // positions 1..5
    std::int32_t somma = 0;       // sum of the five current delays
    std::int32_t recordSomma = 0; // highest sum met
};

struct Risultato
{
    bool interrotto = false; // stopped with Esc: no row
    std::vector<Riga> righe; // the selected numbers, ascending
};

// The wheel is 1..10 (Bari..Venezia) or 11 (the Nazionale).
[[nodiscard]] Risultato Calcola(const cl_archivio &lotto, int ruota, Progress &progresso = NullProgress::instance());

} // namespace PostiDeterminati
