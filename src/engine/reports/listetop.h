// The TOP lists poster: for every Lotto wheel the numbers ranked by one measure at a reference
// draw (current delay, or frequency in the draw's year, since 1945, or in one month of every
// year since 1945), the ten best of each wheel, the largest first value and the order of the
// rows, in wheel order or by first value.
#pragma once

#include <array>
#include <utility>
#include <vector>

class cl_archivio;

namespace ListeTop {

enum class Misura { Ritardo, AnnoCorrente, Dal1945, Mese };

// value[wheel 1..11][number 1..90].
using Valori = std::array<std::array<int, 91>, 12>;
// The values of the measure at draw `estrazione`; mese 1..12 for Misura::Mese. The frequencies
// count every draw of the span, active or not; the delays follow the archive's range.
[[nodiscard]] Valori valori(const cl_archivio &lotto, int estrazione, Misura misura, int mese = 1);

struct Voce
{
    int numero = 0;
    int valore = 0;
};
struct Classifica
{
    std::array<std::array<Voce, 10>, 12> top{}; // [wheel 1..11][rank 0..9]
    int massimo = 0;                            // the largest first value over wheels 1..11
};
// Ten numbers per wheel by value, largest first, equal values in ascending number order.
[[nodiscard]] Classifica classifica(const Valori &v);

// The shown rows (wheel, key = its first value): wheels 1..10 or 1..11; with ordina, reordered
// by key, largest first, by pairwise exchanges (equal keys may swap).
[[nodiscard]] std::vector<std::pair<int, int>> righe(const Classifica &c, bool escludiNazionale, bool ordina);

} // namespace ListeTop
