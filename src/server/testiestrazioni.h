// The draw texts the server publishes (one file per game, tab-separated, oldest first:
// lotto-storico.txt, superenalotto.txt, sivincetutto.txt, vincicasa.txt, eurojackpot.txt,
// winforlife.txt, millionday.txt) read into the games' archive content. WinForLife keeps
// its last 32,767 draws, the most its file holds.
#pragma once

#include <archives/formatoarchivi.h>

#include <QString>

namespace TestiEstrazioni {

// The text file of a game; empty for the 10eLotto.
[[nodiscard]] QString nomeFile(int gioco);

// Reads a game's text; false with *errore (a line number and the cause) for a line that
// cannot be read.
bool leggi(int gioco, const QString &percorso, FormatoArchivi::DatiArchivio *dati, QString *errore);

} // namespace TestiEstrazioni
