// The advanced board of one Lotto wheel: every row of the wheel's board (one per delay) with
// its numbers, its count against the theoretical count 5 q^r (q = 17/18, 89/90 per position)
// and their running sums, the date of the row's draw and RSL, the qualifying draws since a
// number of the row's draw last came out for the first time. The row statistics follow every
// number's delay before each of its outings over a range of qualifying draws (active, wheel
// drawn) and count, per delay row, the single outings (ambata) and the pairs of one draw
// that came out of the same row (ambo), with their current and record delays.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;
class cl_tabellone;

namespace TabelloneAvanzato {

struct Riga
{
    int ritardo = 0;
    std::array<int, 6> numeri{}; // positions 1..5, 0 = empty
    int ne = 0;
    double net = 0;
    int cne = 0;      // running sum of ne over the listed rows
    double cnet = 0;  // running sum of net over every delay 0..ritardo
    std::int32_t estrazione = 0; // the row's draw, 0 when the walk found none
    int rsl = 0;      // meaningful when ne > 0
};

// 5 q^r with q = 17/18, or 89/90 per position.
[[nodiscard]] double Teorico(int r, bool estrattoDet);

// The rows 0..getMaxRit(ruota) of the engine's board (built already), without the rows that
// hold no number when noRigheVuote.
[[nodiscard]] std::vector<Riga> Calcola(const cl_tabellone &t, int ruota, bool noRigheVuote);

struct Conteggio
{
    int fre = 0;
    int sto = 0;   // record delay between outings
    int ultima = 0; // ordinal of the latest outing, 0 = none
    int rit = 0;   // qualifying draws since the latest outing
};

struct StatisticheRiga
{
    std::vector<Conteggio> ambata; // delay rows 0..rmax
    std::vector<Conteggio> ambo;
    std::vector<double> freTh;     // theoretical ambata outings of each row over the qualifying draws
    int qualificanti = 0;          // qualifying draws of the range
    [[nodiscard]] int rmax() const { return int(ambata.size()) - 1; }
};

// The row statistics of wheel ruota over draws ini..fin; false when stopped.
bool Statistiche(const cl_archivio &a, int ruota, std::int32_t ini, std::int32_t fin, StatisticheRiga &s,
                 Progress &progresso = NullProgress::instance());

} // namespace TabelloneAvanzato
