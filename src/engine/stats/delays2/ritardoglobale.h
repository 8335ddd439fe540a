// Global delay ("Ritardi Globali") of the Lotto wheels: the sum of the N largest current
// delays among the selected numbers, at every active draw of the range, with its record and
// the draw where the record was first reached, per regional wheel, for all wheels together
// and for the Nazionale.
//
// A wheel counts the active draws in which it was drawn, all wheels every active draw. Among
// equal delays the lower numbers are taken. Each slot keeps its selected numbers by the draw of
// their last appearance (how many at each draw) and the sum of the N oldest appearances, so
// that a draw moves only its own numbers; the N numbers themselves are put in order once.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace RitardoGlobale {

constexpr int kSlot = 12; // 0 all wheels, 1..10 the regional wheels, 11 the Nazionale

struct Slot
{
    std::int32_t valore = 0;  // present global delay
    std::int32_t record = 0;  // highest within the range
    std::int32_t estrazioneRecord = 0; // first draw where it was reached, 0 = none
    std::vector<int> numeri;  // the N numbers of the present value (zeros when never computed)
    std::vector<std::int32_t> ritardi;
};

struct Risultato
{
    bool pochiNumeri = false; // fewer selected numbers than N: nothing computed
    int selezionati = 0;
    std::array<Slot, kSlot> slot;
};

[[nodiscard]] Risultato Calcola(const cl_archivio &lotto, int n, Progress &progresso = NullProgress::instance());

} // namespace RitardoGlobale
