// The history of a synchronous quintuple: the five numbers a wheel drew in the draw of a board
// row, followed over the wheel's qualifying draws (active, wheel drawn) from that draw up to
// the board draw: which of them were still waiting for their next outing (at any position, or
// at their own position per position), the numbers drawn, and how many were left (the level);
// then how many draws the quintuple stayed at each level and since when it stands at its last.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace StoriaSincronone {

struct Passo
{
    std::int32_t estrazione = 0;
    std::array<int, 6> aperti{};    // positions 1..5: the quintuple's number while it waits, else 0
    std::array<int, 6> estratti{};  // positions 1..5: the wheel's numbers of the draw
    std::array<bool, 6> ritorni{};  // positions 1..5: a number of the quintuple drawn again there
    int livello = 0;
};

struct Storia
{
    std::array<int, 6> quintina{};  // positions 1..5 of the row's draw
    std::vector<Passo> passi;       // the row's draw first, the board draw's row last
    std::array<int, 6> presenze{};  // draws at each level 0..5
    int rsl = 0;                    // draws since the last level was reached
    [[nodiscard]] int livelloFinale() const { return passi.empty() ? 0 : passi.back().livello; }
};

// The history of the row `ritardo` of wheel ruota on the board at draw estrazioneTab: its draw
// is the ritardo-th qualifying draw back (the first at or below estrazioneTab is row 0). Empty
// when the wheel has no such draw.
[[nodiscard]] Storia Calcola(const cl_archivio &lotto, int ruota, std::int32_t estrazioneTab, int ritardo,
                             bool estrattoDet);

} // namespace StoriaSincronone
