// A plain reference evaluator of a filter, written from the rules and sharing no code with
// the evaluation it checks: every measure is recomputed the long way, the groups are judged
// by recursion from the root, and the kind-10 presences are counted draw by draw.
#pragma once

#include <filter/cl_filtro.h>

#include <vector>

namespace riferimentofiltro {

// The verdict of the filter on the combination (numbers in order, position 1 first).
bool filtra(const cl_filtro &f, const std::vector<int> &comb);

// The verdict of one group of conditions with its recovery table.
bool gruppo(const cl_filtro &f, int g, const std::vector<int> &comb);

// One condition's answer; `contatori` (27 entries, -1 untouched) is updated as the rules say.
bool condizione(const cl_filtro &f, const CondizioneFiltro &c, const std::vector<int> &comb,
                std::vector<int> &contatori);

} // namespace riferimentofiltro
