// The plain largest-coverage greedy for the covering of the t-subsets of 1..v by k-sets: column
// after column, the k-set holding most t-subsets not yet held (the first in colexicographic
// order among equals), until every t-subset is held. A fraction of a second on the cases of the
// record search (C(20,6,3): 76 columns); the record search shows it while it looks for better.
#pragma once

#include <functional>
#include <vector>

namespace generatore {

// True when every k-set of 1..v fits the greedy's tables: v up to 62, 1 <= t < k < v, k up to
// ten and some millions of k-sets and of t-sets.
[[nodiscard]] bool AvidaAdatta(int v, int k, int t);

// The columns in the order taken, numbers 1..v ascending; empty when the case does not fit or
// `ferma` (asked now and then, may be empty) answered true.
[[nodiscard]] std::vector<std::vector<int>> CoperturaAvida(int v, int k, int t,
                                                         const std::function<bool()> &ferma);

} // namespace generatore
