// The report of the Lotto plays of a run: the summary of one play number, or the total of
// every summary, laid out as the four grids of the report window and as text lines.
#pragma once

#include "resocontogiocate.h"
#include "simulazionelotto.h"

namespace ResocontoLotto {

using Resoconto = ResocontoGiocate::Resoconto;

// The summary of play g (1..nResoconti) or, with g = 0, the sum of every summary examined.
[[nodiscard]] SimulazioneLotto::ResocontoGiocata somma(const SimulazioneLotto::Stato &s, int g);
// How many summaries were examined at least once.
[[nodiscard]] int esaminati(const SimulazioneLotto::Stato &s);

[[nodiscard]] Resoconto crea(const SimulazioneLotto::Stato &s, int g);

} // namespace ResocontoLotto
