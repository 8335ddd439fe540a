// Covering systems kept by a cyclic group of the numbers: the group moves `copie` blocks of n
// numbers round by one step each (numbers 1..n, n+1..2n, ...), the other v - copie * n numbers
// stay fixed. Its orbits of t-sets are the targets and its orbits of k-sets the candidate
// columns (an orbit of size s gives s columns); a set of orbits whose columns hold every
// target is found by a largest-coverage start and an annealing over the chosen orbits (the
// count of targets no chosen orbit holds as cost, one column less after each success), then
// spread into columns and checked by a plain count. Many of the smallest known covering
// systems have such a group; the record searches start from the result.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace generatore {

struct GruppoCiclico
{
    int n = 1;     // numbers in each cycle
    int copie = 1; // cycles moved together
};

// The groups tried for a pool of v numbers, in the order the threads take them: one cycle over
// v, v - 1, v - 2 and v - 3 numbers, then two, three or four cycles of the same length with at
// most three fixed numbers.
[[nodiscard]] std::vector<GruppoCiclico> GruppiPerOrbite(int v);

// True when the search fits the case: v up to 62, t below k, and few enough k-sets and t-sets
// for its tables (some millions).
[[nodiscard]] bool OrbiteAdatte(int v, int k, int t);

struct ParametriOrbite
{
    int v = 0, k = 0, t = 0;
    std::uint32_t seme = 1;
    // Annealing moves of the whole search of one group (the same seed and moves give the same
    // system).
    std::int64_t mosse = 2000000;
    // Read now and then: true ends the search with the smallest system found.
    const std::atomic<bool> *fermo = nullptr;
};

// The smallest system found for one group: columns of k numbers 1..v, sorted, holding every
// t-subset of 1..v (checked by a plain count); nullopt when the case does not fit or the search
// was stopped before its first system.
[[nodiscard]] std::optional<std::vector<std::vector<int>>> CoperturaPerOrbite(const ParametriOrbite &p,
                                                                             const GruppoCiclico &gruppo);

// The groups of GruppiPerOrbite on `thread` threads (each thread takes the next group), until
// each group's moves are spent, `secondi` have passed (0: no limit) or `ferma` answers true
// (called from the calling thread every few hundredths of a second); the smallest system of all
// (the first group among equals), nullopt when none.
[[nodiscard]] std::optional<std::vector<std::vector<int>>>
RicercaPerOrbite(const ParametriOrbite &p, int thread, double secondi, const std::function<bool()> &ferma);

// The start of a record search for the covering of the t-subsets of 1..v by k-sets: the
// smaller of the known construction of the case (costruzioneNota) and the orbit search above,
// run as RicercaPerOrbite does (up to `secondi`, or until `ferma`); nullopt when neither gives
// a system.
[[nodiscard]] std::optional<std::vector<std::vector<int>>>
SistemaDiPartenza(const ParametriOrbite &p, int thread, double secondi, const std::function<bool()> &ferma);

// The share of a record search's seconds given to the orbit search (none without a limit: the
// orbit search then ends when its moves are spent).
inline constexpr double QuotaOrbite = 0.15;

} // namespace generatore
