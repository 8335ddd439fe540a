// Integral and conditioned development: every k-subset of the positions becomes a column, or
// only those the conditioning filter accepts.
#pragma once

#include <cstdint>

namespace generatore {

class cl_DatiGeneratore;

struct ContatoriSviluppo
{
    std::int64_t colonneIntegrali = 0;   // C(v, k)
    std::int64_t colonneSviluppate = 0;  // k-subsets visited
    std::int64_t colonneScartate = 0;    // k-subsets the filter rejected
};

// Stores the accepted k-subsets in lexicographic order (the reduction off). The controller of the data is asked
// about every hundredth of the integral count; a stop leaves the columns stored so far.
ContatoriSviluppo Sviluppa(cl_DatiGeneratore &dati);

} // namespace generatore
