// Consecutive delays ("Ritardi Consecutivi"): for every selected number, the list of its
// delays over the counted draws of the range (the delay that closed each hit, then the
// current one, still open), and two sums of n entries that follow one another in it: the
// current one (the last n, ending with the current delay) and the record (the largest
// anywhere in the list, the current window included). With fewer than n entries both are 0.
//
// Lotto: one list per selected wheel, counting the active draws in which the wheel was drawn,
// and one for the selected wheels together ("Totale"), counting the active draws in which one
// of them was drawn, where a number drawn on two of them in one draw makes one entry. Another
// game: one list over its active draws, its main numbers, the Jolly when asked.
//
// Each list keeps only a ring of its last hits: it serves the sums, the record and the detail
// of the current sum, whatever the length of the archive.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace RitardiConsecutivi {

constexpr int kMinimo = 2;
constexpr int kMassimo = 15;
constexpr int kSlot = 12; // 0 the game (Lotto: the selected wheels together), 1..11 the wheels

// An entry of a delay list and the draw whose hit closed it (0 for the current delay).
struct Voce
{
    std::int32_t ritardo = 0;
    std::int32_t estrazione = 0;
};

// The list of one number in one slot.
struct Storia
{
    std::int32_t voci = 0;    // entries in the list
    std::int32_t attuale = 0; // sum of the last n entries
    std::int32_t record = 0;  // largest sum of n consecutive entries
    std::array<Voce, 16> anello{}; // the last 15 entries: entry k (from 1) at (k - 1) % 16

    // Entry k of the list, 1 <= k <= voci, among the last 15.
    [[nodiscard]] const Voce &voce(std::int32_t k) const { return anello[std::size_t((k - 1) & 15)]; }
};

struct Risultato
{
    int gioco = 0;
    int n = 0;
    int nn = 0;               // the game's numbers
    std::vector<int> numeri;  // the selected numbers, ascending
    std::vector<int> ruote;   // Lotto: the selected wheels in order
    std::vector<Storia> storie; // kSlot x (nn + 1)

    [[nodiscard]] const Storia &storia(int slot, int numero) const
    {
        return storie[std::size_t(slot * (nn + 1) + numero)];
    }
    // The first of the entries behind the current sum: voci - n + 1, never below 1.
    [[nodiscard]] std::int32_t primaVoce(int slot, int numero) const;
};

// n in 2..15. The caller has checked that a number (and on the Lotto a wheel) is selected.
// The pass cannot be stopped: Esc is not looked at.
[[nodiscard]] Risultato Calcola(const cl_archivio &a, int n, bool jolly, Progress &progresso = NullProgress::instance());

} // namespace RitardiConsecutivi
