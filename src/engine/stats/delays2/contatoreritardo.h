// The delay counter of one item (a number on a wheel, on all wheels or in a game) over the
// counted draws of a range, walked from the oldest draw on: its current delay, its record
// delay with the draw that closed it, its frequency and its last hit.
//
// A delay is the number of counted draws strictly between two hits; the first one runs from
// the start of the range. The record is the longest delay closed by a hit: the delay still
// open at the end is not part of it, and on equal delays the earlier one keeps the record and
// its draw. The record as shown adds the program's RitStorico (0 or 1), which current delays
// never add. All counts are 32-bit: an hourly game passes 32,767 draws.
#pragma once

#include <cstdint>

namespace Ritardi2 {

struct ContatoreRitardo
{
    std::int32_t contate = 0;       // counted draws so far
    std::int32_t contateUscita = 0; // counted draws at the last hit
    std::int32_t record = 0;        // longest closed delay
    std::int32_t estrazioneRecord = 0; // draw that closed it, 0 = none
    std::int32_t estrazioneUltima = 0; // draw of the last hit, 0 = none
    std::int32_t frequenza = 0;

    // A counted draw: to be called before the hits of that draw.
    void conta() { ++contate; }
    // A hit in draw e (counted already). A second hit in the same draw closes no delay (its
    // gap is -1) but counts in the frequency.
    void uscita(std::int32_t e)
    {
        const std::int32_t gap = contate - contateUscita - 1;
        if (gap > record) {
            record = gap;
            estrazioneRecord = e;
        }
        contateUscita = contate;
        estrazioneUltima = e;
        ++frequenza;
    }
    [[nodiscard]] std::int32_t ritardo() const { return contate - contateUscita; }
    // The record as shown: plus the program's RitStorico.
    [[nodiscard]] std::int32_t storico(int ritStorico) const { return record + ritStorico; }
};

} // namespace Ritardi2
