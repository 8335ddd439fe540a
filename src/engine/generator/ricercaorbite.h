// Covering systems kept by a group of permutations of the numbers: the group's orbits of t-sets
// are the targets and its orbits of k-sets the candidate columns (an orbit of size s gives s
// columns). A set of orbits whose columns hold every target is found by a largest-coverage start
// and a local search with weighted targets (the weight of a target left uncovered grows at every
// move, and a move takes away the chosen orbit that costs least per column and brings in the
// orbit that covers most weight per column among those holding an uncovered target, one column
// less after each success); it is spread into columns and checked by a plain count. Many of the
// smallest known covering systems have such a group; the record searches start from the result.
#pragma once

#include "generator/gruppiorbite.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace generatore {

// True when the search fits the case: v up to 62, t below k, and few enough k-sets and t-sets
// for its tables (some millions).
[[nodiscard]] bool OrbiteAdatte(int v, int k, int t);

struct ParametriOrbite
{
    int v = 0, k = 0, t = 0;
    std::uint32_t seme = 1;
    // Moves of the whole search of one group (the same seed and moves give the same system).
    std::int64_t mosse = 2000000;
    // Seconds of the search of one group (0: no limit but the moves).
    double secondi = 0;
    // Read now and then: true ends the search with the smallest system found.
    const std::atomic<bool> *fermo = nullptr;
};

// The smallest system found for one group: columns of k numbers 1..v, sorted, holding every
// t-subset of 1..v (checked by a plain count); nullopt when the case does not fit or the search
// was stopped before its first system.
[[nodiscard]] std::optional<std::vector<std::vector<int>>> CoperturaPerOrbite(const ParametriOrbite &p,
                                                                             const GruppoPermutazioni &gruppo);

// Receives a system of the orbit search as soon as it is found (on the thread that started the
// search).
using SistemaTrovato = std::function<void(const std::vector<std::vector<int>> &)>;

// The groups of GruppiPerOrbite on `thread` threads (each thread takes the next group). Without
// a time limit (`secondi` 0) each group runs its moves; with one, each group first has an equal
// share of two fifths of the time, then the groups that gave the smallest systems, four per
// thread, search again for the rest in two rounds, each with seeds of their own (a search of one
// group seldom improves after its first seconds, while another seed often gives a smaller
// system); a group that gives again the size it gave leaves its place to the next one in the
// order of the first round, unless it holds the smallest system of the finals. Ends early when
// `ferma` answers true (called from the calling thread every few hundredths of a second) or a
// system meets Schönheim's bound. Each group's system goes to `trovato` (when given) as soon as
// the group ends, in every round. The smallest system of each group that gave one, smallest
// first (in the order of the groups among equals); empty when none.
[[nodiscard]] std::vector<std::vector<std::vector<int>>>
SistemiPerOrbite(const ParametriOrbite &p, int thread, double secondi,
                 const std::function<bool()> &ferma, const SistemaTrovato &trovato = {});

// The starts of a record search for the covering of the t-subsets of 1..v by k-sets: the known
// construction of the case (costruzioneNota) alone when it meets Schönheim's bound; otherwise
// the systems of the orbit search above, run as SistemiPerOrbite does (up to `secondi`, or
// until `ferma`), with the known construction among them by size (before the systems of its
// size); smallest first, empty when none. `trovato` (when given) has the known construction
// first, then every system of the orbit search as it comes.
[[nodiscard]] std::vector<std::vector<std::vector<int>>>
SistemiDiPartenza(const ParametriOrbite &p, int thread, double secondi,
                  const std::function<bool()> &ferma, const SistemaTrovato &trovato = {});

// The share of a record search's seconds given to the orbit search, and its seconds when the
// record search has no time limit. The annealing that follows refines the start it is given and
// seldom leaves its neighbourhood (C(25,6,4): 993 from a start of 994 in under a second, nothing
// more in thirty; 1059 from the 1092 of the recursive construction): the start decides, and the
// orbit search needs the time to find a good one on every seed.
inline constexpr double QuotaOrbite = 0.8;
inline constexpr double SecondiOrbiteSenzaLimite = 30.0;

} // namespace generatore
