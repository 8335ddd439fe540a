// The triangle of pairs: the current delay, the record delay and the frequency of every
// pair of numbers of a game at once, for sorte Ambo (both numbers drawn) or Ambata (either
// number drawn), over the active draws of the active range (for the Lotto, of one wheel).
// Every number of the game takes part, whatever the selection.
//
// A draw counts when it is active and its first number (of the wheel) is there. Positions:
// the Lotto's five, or the game's main numbers plus, when asked, its bonus numbers.
#pragma once

#include <platform/progress.h>

#include <vector>

class cl_archivio;

namespace TabelleAmbi {

struct Triangolo
{
    int nn = 0;
    int contatore = 0;    // counted draws
    // By rank (Rango, index 0 unused).
    std::vector<int> Rc;  // current delay (contatore for a pair never hit)
    std::vector<int> Sto; // longest delay ended by a hit
    std::vector<int> Fre; // hits (Ambata: 2 for a draw holding both numbers)
};

// ruota: the Lotto wheel 1..11 (ignored for the other games); sorte: Ambata or Ambo.
void CalcolaTriangolo(const cl_archivio &a, int ruota, int sorte, bool conBonus, Triangolo &t,
                      Progress &progresso = NullProgress::instance());

} // namespace TabelleAmbi
