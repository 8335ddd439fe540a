// The check of one play from its start date, colpo by colpo: for every wheel played the
// numbers drawn, those hit, the bets won, the spending, the win and the profit, up to the end
// of the play, of the archive or to its stop condition, with a totals row; and the summary of
// the play's parameters.
#pragma once

#include "agenda/giocataagenda.h"

#include <platform/gridsnapshot.h>

#include <QStringList>

#include <optional>

class cl_archivio;

namespace DettaglioGiocata {

inline constexpr std::uint32_t kRigaDispari = 0xF4F4F4; // RGB(244, 244, 244)
inline constexpr std::uint32_t kRigaTotale = 0xDEE9F4;  // RGB(244, 233, 222)

// The results: a row per wheel and colpo (Lotto plays; other games only add up the spending)
// and the totals row. nullopt when no draw of the archive falls on or after the start date.
// Wins are priced as the agenda's grid prices them, so the two show one total.
[[nodiscard]] std::optional<GridSnapshot> risultati(const GiocataAgenda &g, const cl_archivio &archivio,
                                                   const cl_archivio &lotto);

// The summary: date, numbers, wheels (or the game), stakes and colpi as the agenda's grid row
// shows them (`riga`: its columns 0..11), and the stop condition.
[[nodiscard]] GridSnapshot riepilogo(const GiocataAgenda &g, const QStringList &riga);

// "La giocata selezionata non ha ancora avuto inizio."
[[nodiscard]] QString messaggioNonIniziata();

} // namespace DettaglioGiocata
