// The agenda's grid: one row per play with its stakes, draws played, spending, outcome, win
// and gain, every play followed over the archive of its game, and the totals row.
#pragma once

#include "agenda/giocataagenda.h"

#include <platform/gridsnapshot.h>
#include <platform/progress.h>

#include <QString>
#include <QStringList>

#include <functional>

class cl_archivio;

namespace GrigliaAgenda {

inline constexpr int kColonne = 12;

// Background of the plays' first column, of the totals row; text of a lost and of a won play.
inline constexpr std::uint32_t kSfondoNumero = 0xC8FAC8;  // RGB(200, 250, 200)
inline constexpr std::uint32_t kSfondoTotali = 0xFFFF00;  // RGB(0, 255, 255)
inline constexpr std::uint32_t kTestoNegativo = 0x0000FF; // red
inline constexpr std::uint32_t kTestoVinto = 0xFF0000;    // blue

[[nodiscard]] QStringList intestazione();
// The wheels text: empty for another game than the Lotto, "Tu" on all wheels, else the
// wheels' abbreviations joined by ".".
[[nodiscard]] QString stringaRuote(const GiocataAgenda &g);
// The stakes of the first draw ("[P] " first for a progression).
[[nodiscard]] QString stringaPuntate(const GiocataAgenda &g);

// The archive of a game (by default the program's).
using Archivi = std::function<const cl_archivio *(int gioco)>;
[[nodiscard]] Archivi archiviProgramma();

// The grid of the agenda: header, plays 1..N, totals. The progress is shown, not a stop.
[[nodiscard]] GridSnapshot griglia(const Agenda &agenda, const Archivi &archivi, Progress &progress);

} // namespace GrigliaAgenda
