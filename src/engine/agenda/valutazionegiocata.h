// What one draw gives a Lotto play of the agenda on one wheel, and the prices of its wins:
// one reading shared by the agenda's grid, the check of a play and the scan over the archive.
#pragma once

#include "agenda/giocataagenda.h"

#include <platform/vbnumerics.h>

#include <array>
#include <utility>
#include <vector>

class cl_archivio;

namespace ValutazioneGiocata {

// A play's numbers against one wheel of one draw.
struct Ruota
{
    int ruota = 0;
    bool estratta = false;                 // the wheel was drawn
    std::array<int, 6> estratti{};         // numbers at positions 1..5
    std::array<bool, 6> colpita{};         // the number at the position is one of the play's
    int colpiti = 0;                       // h
    std::vector<std::pair<int, int>> ambetti; // (number hit, neighbour drawn), in the order found
};

// The play's numbers on wheel w of draw e. Ambetti: for each position whose number is the
// play's, for each other number of the play, its lower then its upper neighbour (90 and 1
// are neighbours) when it is not a number of the play and was drawn on the wheel.
[[nodiscard]] Ruota esamina(const cl_archivio &lotto, const GiocataAgenda &g, int e, int w);

// The wins of the play on a wheel at colpo (1..100), each term priced as a whole currency
// value: the sortes 1..h with a stake (C(h, k) combinations), the estratti determinati whose
// position holds a number of the play, and the ambetti (260 / the play's ambetti per unit).
// `netto` multiplies each term by 0.92 before its conversion.
struct Vincita
{
    Vb::Currency importo = 0;
    std::vector<std::pair<int, int>> sorti;  // (kind 1..5, combinations)
    std::vector<int> determinati;            // kinds 6..10 won
    int ambetti = 0;                         // ambetti won (0 without an ambetto stake)
};
[[nodiscard]] Vincita vincita(const GiocataAgenda &g, const Ruota &r, int colpo, bool netto);

// Spending of the play's colpi 1..q, and of colpi q + 1..colpi.
[[nodiscard]] Vb::Currency spesaFinoA(const GiocataAgenda &g, int q);
[[nodiscard]] Vb::Currency spesaResidua(const GiocataAgenda &g, int q);

// The first draw of the archive dated on or after the play's start day; 0 when none.
[[nodiscard]] int primaEstrazione(const cl_archivio &archivio, const GiocataAgenda &g);

} // namespace ValutazioneGiocata
