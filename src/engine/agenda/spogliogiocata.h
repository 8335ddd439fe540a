// The scan of one Lotto play over the archive's search range: the draws and wheels on which a
// bet staked on its first colpo would have won, with the draws since the previous winning draw
// and the largest such gap so far; and the play's parameters.
#pragma once

#include "agenda/giocataagenda.h"

#include <platform/gridsnapshot.h>
#include <platform/progress.h>

#include <QStringList>

class cl_archivio;

namespace SpoglioGiocata {

// Rows "Id", date, wins ("Ba  2M  "), delay, record over draws iniric..finric of the Lotto
// archive. Progress every 100 draws; a stop ends the scan with the rows found so far.
[[nodiscard]] GridSnapshot risultati(const GiocataAgenda &g, const cl_archivio &lotto, Progress &progress);

// The parameters: numbers, wheels and stakes as the agenda's grid row shows them (`riga`), the
// note, the first and the last draw of the range.
[[nodiscard]] GridSnapshot parametri(const GiocataAgenda &g, const QStringList &riga, const cl_archivio &lotto);

} // namespace SpoglioGiocata
