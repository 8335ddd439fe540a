// The tests of the eleven condition kinds: one function per kind in one table, over one
// combination, answering whether the condition holds and updating the group's recovery
// counters. The shared notions (active positions, hits and longest run, intervals, the
// tri-state look-up, the slot updates) are written once in condizionifiltro.cpp.
#pragma once

#include "recordfiltro.h"

#include <array>
#include <cstdint>
#include <span>

class CachePresenze;

namespace CondizioniFiltro {

// Counters of the recovery slots 1..26 (element 0 unused); -1 = untouched.
using Contatori = std::array<std::int16_t, kSlotRecupero + 1>;

// What a test reads besides its condition: the combination (its numbers in order, position
// 1 first), the filter's weights definitions (1-based: pesi[i - 1] is definition i) and
// the presence cache of kind 10.
struct Contesto
{
    std::span<const std::int16_t> formazione;
    std::span<const DefinizionePesi> pesi;
    const CachePresenze *presenze = nullptr;
};

using Test = bool (*)(const Contesto &, const CondizioneFiltro &, Contatori &);

// The test of a kind 1..11; nullptr for any other kind.
[[nodiscard]] Test test(int tipo);

// The natural decade 0..8 of n brought into 1..90 (1..10 -> 0 .. 81..90 -> 8).
[[nodiscard]] std::int16_t DecinaNaturale(int n);
// The cabalistic decade: 1..9 and 90 -> 1, 10..19 -> 2, .., 80..89 -> 9.
[[nodiscard]] std::int16_t DecinaCabalistica(int n);

} // namespace CondizioniFiltro
