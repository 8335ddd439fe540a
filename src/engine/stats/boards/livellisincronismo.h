// Synchronism levels of the Lotto board: a row of a wheel's analytic board holding k numbers
// (1..5) is a synchronous group of level k. At the range's last draw: per wheel and level
// the groups (NS) and the largest delay of one (max Rc), with the totals of Bari..Venezia;
// walking back over the past active draws: how long ago a group of each level gave an
// ambata or an ambo on its wheel at the following draw.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>

class cl_archivio;

namespace LivelliSincronismo {

// Reference count of groups of level k (1..5) on one wheel's board.
constexpr std::array<double, 6> kTh = {0, 17.6, 8.8, 5.87, 4.38, 3.94};
// Ambo entries: eleven wheels by the levels 2..5.
constexpr int kVociAmbo = 44;

template <typename T>
using Tabella = std::array<std::array<T, 6>, 12>; // [wheel 0..11][level 0..5], 0 = totals

struct Livelli
{
    std::int32_t estrazione = 0;  // the range's last draw
    Tabella<std::int32_t> ns{};    // groups per level; wheel 0 the totals of 1..10
    Tabella<std::int32_t> maxRc{}; // largest delay of a group of the level
    std::array<int, 6> ruotaMaxRc{}; // wheel holding the totals' max Rc (0 none)
    Tabella<std::int32_t> etaAmbata{}; // age of the latest ambata, -1 none
    Tabella<std::int32_t> estrAmbata{}; // its following draw
    Tabella<std::int32_t> etaAmbo{};
    Tabella<std::int32_t> estrAmbo{};
    int trovati = 0;        // ambo entries found
    bool interrotta = false; // the history walk was stopped with Esc
};

// The analysis; the history walk ends when the 44 ambo entries are found, at the first
// draw or at Esc, keeping what it found.
[[nodiscard]] Livelli calcolaLivelli(const cl_archivio &lotto, Progress &progress = NullProgress::instance());

} // namespace LivelliSincronismo
