// The geometric pattern search of the Lotto boards: a pattern of 6 rows by 5 positions
// whose cells ask for an empty board cell (A), a cell holding a selected number (P) or
// nothing (Q). At every qualifying draw of the active range (active, wheel drawn) each
// wheel's board at that draw (rows 1..250, row 1 the draw itself, looking back beyond the
// range's start) is tested at every offset; per wheel (and for Bari..Venezia together) the
// findings give the counts, delays and runs of consecutive presence of the results grid.
//
// The eleven wheel boards move draw by draw; every offset of a board is tested at once on
// bit sets of its occupied and selected cells per position.
#pragma once

#include <platform/progress.h>

#include <array>
#include <cstdint>

class cl_archivio;

namespace AnalisiGeometrica {

enum Codice { Assente = 0, Presente = 1, Qualsiasi = 2 };
using Schema = std::array<std::array<int, 5>, 6>; // [pattern row 0..5][position 0..4]

// The board rows a wheel board holds at most.
constexpr int kRigheTabellone = 250;

// Per wheel index: 1..10 the wheels, 11 Nazionale, 0 Bari..Venezia together.
struct RisultatoRuota
{
    std::int32_t fre = 0;          // findings
    std::int32_t contatore = 0;     // qualifying draws (index 0: active draws) of the range
    std::int32_t contatoreUltimo = 0; // the counter at the last finding
    std::int32_t ritStorico = 0;    // record geometric delay
    std::int32_t maxRit = 0;        // record offset
    std::int32_t estrMaxRit = 0;    // its draw
    std::int32_t ultRit = 0;        // last offset
    std::int32_t estrUltima = 0;    // draw of the last finding
    std::int32_t attuale = -1;      // offset at the range's last draw, -1 none
    std::int32_t presConsec = 0;    // current run of consecutive presence
    std::int32_t maxPresConsec = 0; // longest run ended within the range
    std::int32_t estrMaxPresConsec = 0; // the draw just before the draw that ended it
    std::int32_t ritMaxPresConsec = 0;  // the last offset then

    [[nodiscard]] std::int32_t ritGeo() const { return contatore - contatoreUltimo; }
};

struct Risultato
{
    std::array<RisultatoRuota, 12> ruote{};
};

// The pattern has at least one P cell.
[[nodiscard]] bool haPresenze(const Schema &s);

// The search over the Lotto archive's active range with the numbers selezionati[1..90];
// false when stopped (the result is then partial).
bool ricerca(const cl_archivio &lotto, const Schema &schema, const std::array<bool, 91> &selezionati,
             Risultato &out, Progress &progress = NullProgress::instance());

} // namespace AnalisiGeometrica
