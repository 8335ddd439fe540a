// Universal analytic table ("Tabellone Analitico Universale") of one Lotto wheel: going back
// from the last draw of the search range, each active draw in which the wheel was drawn is a
// row showing only what comes out there for the last time: the numbers not drawn in any later
// row and, for each of four number classes, the values not seen in any later row. A row's index
// is the current delay, in examined draws, of everything it shows. The walk stops after the
// draw at iniric or after the draw that completes the 90 numbers.
//
// The convergences of a row cross two classes: the numbers lying in one of the row's new
// values of the first class and in its new value of the second class (a row with two different
// new values of the second class, or with none of either class, has none).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;

namespace TabelloneUniversale {

// The classes offered, in list order.
enum Classe { DecineNaturali = 0, DecineCabalistiche = 1, Cadenze = 2, Figure = 3 };
constexpr int kClassi = 4;

// The value of number n (1..90) in a class: natural decade Int((n - 1) / 10) 0..8, cabalistic
// decade Int(n / 10) with 9 as 0, cadence n mod 10, figure n mod 9 with 0 as 9.
[[nodiscard]] int valore(int classe, int n);

// One examined draw: per position 1..5 (index 0..4) the new number and the new value of each
// class, -1 where nothing new comes out.
struct Riga
{
    int estrazione = 0;
    std::array<std::int16_t, 5> numeri{};
    std::array<std::array<std::int16_t, 5>, kClassi> classi{};
};

struct Risultato
{
    std::vector<Riga> righe; // row 0 the last examined draw
    int distinti = 0;        // the distinct numbers met (90 when the walk completed them)
};

// The walk over the Lotto archive's wheel 1..11 within iniric..finric.
[[nodiscard]] Risultato Calcola(const cl_archivio &lotto, int ruota);

// The convergent numbers of a row, ascending (all of them; the window shows five).
[[nodiscard]] std::vector<int> Convergenze(const Riga &riga, int classe1, int classe2);

} // namespace TabelloneUniversale
