// Bivalent and trivalent pairs and numbers of the Lotto: the pairs (or numbers) whose current
// delay is the same on two (three) of the selected wheels, one row per pair (number) and
// qualifying group of wheels. A pair or number takes part on a wheel only when it came out
// there at least once in the active draws of the range. The delays are the archive's own
// tables: amboRit / amboFre / amboUlt (ContaAmbi, computed when not current) and ambataRit /
// ambataFre / ambataUlt (ContaEstratti, computed at every run).
#pragma once

#include <platform/progress.h>

#include <array>
#include <vector>

class cl_archivio;

namespace Bivalenti {

struct Riga
{
    int a = 0, b = 0;           // the pair a < b, or the number a (b = 0)
    std::vector<int> ruote;     // the group of wheels, ascending (two or three)
    int ritardo = 0;            // the common current delay
    int ultima = 0;             // the draw of the last hit on the group's first wheel
    std::array<int, 12> ritardi{}; // the delay on wheels 1..11, selected or not
};

// valenza 2 (bivalent) or 3 (trivalent), over the archive's selected wheels. Rows by
// descending delay; equal delays keep the order of the pairs (numbers), then of the groups.
[[nodiscard]] std::vector<Riga> Ambi(cl_archivio &a, int valenza, Progress &progresso = NullProgress::instance());
[[nodiscard]] std::vector<Riga> Estratti(cl_archivio &a, int valenza, Progress &progresso = NullProgress::instance());

} // namespace Bivalenti
