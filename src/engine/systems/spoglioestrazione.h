// The check of a system against one draw: formation by formation (and, on the Lotto, wheel by
// wheel) what it hits and wins, with the totals won and spent. Lotto with the stakes table on
// the chosen wheels, SuperEnalotto with the draw's prize record and the column price,
// 10eLotto with the hit categories only.
#pragma once

#include <core/poste.h>
#include <platform/vbnumerics.h>

#include <array>
#include <cstdint>
#include <vector>

class cl_archivio;
class cl_sistema;

namespace SpoglioEstrazione {

// One row of the winnings table: the series, the wheel (Lotto 1..11, else 0), the counts of
// the table's columns from column 2 on, and the formation's win.
struct Riga
{
    std::int32_t serie = 0;
    int ruota = 0;
    std::array<int, 10> celle{};
    Vb::Currency vincita = 0;
};

struct Risultato
{
    std::vector<Riga> righe;
    Vb::Currency vinto = 0;
    Vb::Currency speso = 0;
};

// Lotto: wheels 1..11 (index 0 unused), those drawn on that date. Columns 2..6 the ambate..cinquine C(h, s), 7..11 the
// estratto determinato on positions 1..5, each position played with its own stake.
[[nodiscard]] Risultato lotto(const cl_sistema &s, const cl_archivio &a, int estrazione,
                              const std::array<bool, 12> &ruote, const Principale::TabellaPoste &poste);
// SuperEnalotto: columns 2..7 "2", "3", "4", "5", "5+1", "6", the columns of six of each series
// in each category (a series longer than six is played as all its columns), each paid by the
// draw's prize record.
[[nodiscard]] Risultato superEnalotto(const cl_sistema &s, const cl_archivio &a, int estrazione,
                                      Vb::Currency prezzoColonna);
// 10eLotto: columns 2..8 "0", "5" .. "10"; nothing won or spent.
[[nodiscard]] Risultato dieciELotto(const cl_sistema &s, const cl_archivio &a, int estrazione);

} // namespace SpoglioEstrazione
