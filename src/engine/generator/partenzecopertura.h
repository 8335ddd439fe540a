// The starts of the record search for a plain covering (g = i, one prize, every target of the
// v positions required), shown as they come: first the plain largest-coverage greedy of the case,
// then the known construction and each system of the orbit search as soon as its group ends.
// Each becomes the store's and is announced when it has fewer columns than the system shown and
// meets the guarantee by the plain count, so that the size shown falls from the first fraction of
// a second instead of when the orbit search hands over.
#pragma once

#include "generator/ricercaorbite.h"
#include "generator/ricercaricottura.h"

namespace generatore {

// Runs the greedy and the orbit search (the share QuotaOrbite of `secondi`, or
// SecondiOrbiteSenzaLimite when `secondi` is 0, ending early when the controller of the data asks)
// on `thread` threads, and hands the search the systems found as starts and, with a limit, the
// rest of the seconds. The caller then runs ricottura.RicercaPrimato().
void PreparaPartenze(cl_DatiGeneratore &d, cl_RicercaRicottura &ricottura,
                     const ParametriOrbite &po, int thread, double secondi);

} // namespace generatore
