// The filter test on a system file: for each series its number, its text, the weights of its
// numbers under each weights definition of the filter and the verdict ("ok", "Eliminata"),
// then the totals. The filter is only read, but for its statistical weights recomputed.
#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

class cl_filtro;
class cl_sistema;
class Progress;

namespace generatore {

struct TabellaTestFiltro
{
    QStringList intestazioni;
    std::vector<QStringList> righe; // one per series, cells in the headers' order
    QStringList totali;             // three rows "label<TAB><TAB>value"
    std::int32_t accettate = 0;
    bool interrotto = false; // stopped with Esc: the rows so far, no totals
};

// The progress step for n series: n / 100 rounded to the nearest (halves to even), at least 1.
[[nodiscard]] std::int64_t PassoTestFiltro(std::int64_t n);

// Progress is reported at every step; Esc there stops the test (interrotto).
[[nodiscard]] TabellaTestFiltro TestaFiltro(cl_filtro &filtro, const cl_sistema &s, Progress &p);

} // namespace generatore
