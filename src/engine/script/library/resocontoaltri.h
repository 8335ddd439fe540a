// The report of the plays of the other games of a run: the summary of one play number, or
// the total of every summary, laid out as the three grids of the report window.
#pragma once

#include "resocontogiocate.h"
#include "simulazionealtri.h"

namespace ResocontoAltri {

// The summary of play g (1..nResoconti) or, with g = 0, the sum of every summary examined.
[[nodiscard]] SimulazioneAltri::ResocontoGiocataX somma(const SimulazioneAltri::Stato &s, int g);
[[nodiscard]] int esaminati(const SimulazioneAltri::Stato &s);

[[nodiscard]] ResocontoGiocate::Resoconto crea(const SimulazioneAltri::Stato &s, int g);

} // namespace ResocontoAltri
