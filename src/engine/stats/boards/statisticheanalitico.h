// Statistics of the cells of one Lotto wheel's board over the active range: a board of its
// own, empty at the range's start, takes every wheel draw (active, wheel drawn) at row 0
// and pushes its rows down (rows 0..250); for each cell (delay, position) the current and
// longest empty spell, the wheel draws after which it was occupied, and the current and
// longest occupied run. Only the cells whose state changes at a draw are visited.
#pragma once

#include <platform/progress.h>
#include <stats/search/grigliarisultato.h>

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class cl_archivio;

namespace StatisticheAnalitico {

constexpr int kRighe = 251; // delays 0..250; 0..249 are shown

struct Cella
{
    int numero = 0;               // on the board now, 0 empty
    std::int32_t ritardo = 0;     // current empty spell
    std::int32_t storico = 0;     // longest ended empty spell
    std::int32_t frequenza = 0;   // wheel draws after which the cell was occupied
    std::int32_t presenza = 0;    // current occupied run
    std::int32_t stoPresenza = 0; // longest ended occupied run
};

struct Statistiche
{
    int ruota = 1;
    std::int32_t estrazioniRuota = 0;
    std::array<std::array<Cella, 5>, kRighe> celle{}; // [delay][position 0..4]
};

// False when stopped with Esc.
bool elabora(const cl_archivio &lotto, int ruota, Statistiche &out, Progress &progress = NullProgress::instance());
// The grid of delays 0..249; with soloPresenti the counts of empty cells are left blank.
[[nodiscard]] GrigliaRisultato griglia(const Statistiche &s, bool soloPresenti, int ritStorico);
// The "Rit/Sto" ratio as typed ("0,2" or "0.2"); nullopt when it is not a number.
[[nodiscard]] std::optional<double> leggiRapporto(const QString &testo);
// Highlights in yellow the "Ritardi" cells above the ratio times their "Storici" cell; a
// cell whose "Storici" is "--" (never occupied) or blank is not highlighted.
void evidenzia(GridSnapshot &g, double rapporto);

} // namespace StatisticheAnalitico
