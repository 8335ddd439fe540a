// The draws published after an archive's last draw, read from the server's reply and handed
// to the game's archive: the Lotto's reply as its update text (aggiornaArchivio), the other
// games' replies as draws (addEstrazioniSil). The reply is checked whole before anything is
// stored: a date that cannot be read, a number out of the game's range or repeated in a
// draw, draws out of order, a draw not later than the archive's last (beyond the lines of its
// last day the server sends again) or than the line before it, more draws in a day than the
// game has (one, MillionDay two), or a draw dated more than two days after today refuse the
// game's update and leave its archive as it was.
//
// Every reply ends with its end line (RichiesteAggiornamento::kFine): a reply without it, or
// whose draws are not as many as it says, was cut short and is refused before it is read.
//
// Reply lines of the games without wheels, separated by "<br />", fields by ",", field 0
// not read: date (RichiesteAggiornamento::kFormatoDataRiga), then the numbers in position
// order; WinForLife date and time (kFormatoOraRiga), then the ten numbers and the Numerone;
// the SuperEnalotto six numbers, Jolly, SuperStar (0: none), then winners (6), prizes (6),
// SuperStar winners (6), SuperStar prizes (6), pool, jackpot carried over, further pool.
#pragma once

#include <QDate>
#include <QString>

class cl_archivio;

namespace AggiornamentoEstrazioni {

struct Esito
{
    // Draws added (> 0), 0 when none, -1 on failure.
    int risultato = 0;
    // The status shown in the game's row: "<n> estrazioni inserite", "Nessun dato" or empty.
    QString stato;
    // The server no longer sends draws that the archive lacks, or (WinForLife) sends later
    // draws without the archive's last one (the "agg2" warning).
    bool archivioIndietro = false;
    // Why the reply was refused (Italian), for the failure message; may be empty.
    QString motivo;
    // Draws stored by earlier replies of the same update when a later one failed (risultato
    // -1): the archive changed all the same.
    int aggiunte = 0;
};

// The status of a game that got n new draws: "<n> estrazioni inserite".
[[nodiscard]] QString statoInserite(int n);

// The end of a draws reply: whether the server stopped at its limit with more draws to send.
struct Fine
{
    int estrazioni = 0;
    bool segue = false;
};

// The reply without its end line; false with *motivo (Italian) when the end line is missing,
// unreadable or counts other draws than the reply holds.
[[nodiscard]] bool togliFine(int gioco, const QString &risposta, QString *senzaFine, Fine *fine,
                             QString *motivo);

// The latest day a draw may carry: two days after today.
[[nodiscard]] QDate ultimoGiornoAmmesso();

// Applies one game's reply, its end line already taken off (togliFine), to its archive.
[[nodiscard]] Esito applica(cl_archivio &archivio, const QString &risposta);

// After the Lotto changed: its file read again, its pair and triple tables dropped, the
// 10eLotto derived again with its range to the end.
void lottoCambiato();
// After a whole archive was installed over the game's file: the file read again and the
// analysis range taken to its last draw, as after a draws update (the Lotto: lottoCambiato).
void archivioInstallato(int gioco);

} // namespace AggiornamentoEstrazioni
