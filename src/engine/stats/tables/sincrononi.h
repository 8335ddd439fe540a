// Synchronous numbers ("Sincrononi") of the Lotto: on each of the eleven wheels, the group of
// exactly L numbers sharing the largest current delay shared by exactly L numbers, the rank
// of that delay among the wheel's current delays, how many delays are shared by exactly L
// numbers, and the historical maximum of a delay shared by L numbers (five or more for L = 5)
// with the draw that last reached it.
//
// Delays count each wheel's own counted draws: the active draws of the range in which the
// wheel was drawn. Only the numbers that came out on the wheel within the range take part.
#pragma once

#include <platform/progress.h>

#include <array>
#include <vector>

class cl_archivio;

namespace Sincrononi {

struct Ruota
{
    int Rc = 0;            // delay of the current sincronone (kept from an earlier draw when none)
    std::vector<int> numeri; // the numbers sharing the largest delay shared by exactly L, ascending
    int posizione = 0;     // current delays of the wheel from Rc upwards (the largest ranks 1)
    int sincroni = 0;      // current delays shared by exactly L numbers
    int Sto = 0;           // historical maximum (without RitStorico)
    int estrazioneSto = 0; // draw that last reached it, 0 = never
};

struct Risultato
{
    int livello = 1;
    std::array<Ruota, 12> ruote{}; // 1..11
};

// livello L = 1..5. False when stopped with Esc (the result is then incomplete).
bool Calcola(const cl_archivio &a, int livello, Risultato &r, Progress &progresso = NullProgress::instance());

} // namespace Sincrononi
