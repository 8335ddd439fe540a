// Everything about one number ("Tutto su un numero"): its current delay, record delay,
// frequency, last hit and record draw over the active draws of the range, on every Lotto
// wheel, on all wheels together and on the Nazionale, or in each of the other games.
//
// A wheel counts the active draws in which it was drawn, all wheels every active draw; the
// number drawn on several wheels of one draw closes the all-wheels delay once and counts in
// its frequency each time.
#pragma once

#include "contatoreritardo.h"

#include <platform/progress.h>

#include <array>

class cl_archivio;

namespace TuttoNumero {

// Slot 0 all wheels, 1..10 Bari..Venezia, 11 the Nazionale.
[[nodiscard]] std::array<Ritardi2::ContatoreRitardo, 12> Lotto(const cl_archivio &lotto, int numero);
// A game without wheels: its main numbers, with its bonus numbers (the SuperEnalotto's Jolly)
// when asked; the extra numbers never.
[[nodiscard]] Ritardi2::ContatoreRitardo Gioco(const cl_archivio &a, int numero, bool bonus);

} // namespace TuttoNumero
