// Checks of archive files: the analysis of any game's archive file (draw count, first and
// last draw, invalid numbers, missing Lotto draws, the order of the dates, draws per wheel and
// per weekday), and the comparison of the program's Lotto archive with another Lotto archive
// file, draw by draw and number by number. Both read the file layouts of FormatoArchivi and
// give the report text; the dates shown are the file's own.
#pragma once

#include <platform/progress.h>

#include <QByteArray>
#include <QString>

class cl_archivio;

namespace VerificaArchivi {

struct Analisi
{
    bool ok = false; // false: not an archive file of a game with a file
    int gioco = 0;
    QString testo;   // lines ended by CR LF
};

// The report of a file's bytes; `percorso` is named in its first line. The game's constants
// come from its loaded archive (Principale::ArchivioGioco): without it the file is refused.
[[nodiscard]] Analisi analizza(const QByteArray &file, const QString &percorso,
                               Progress &progresso = NullProgress::instance());

struct Confronto
{
    int differenze = 0;
    int estrazioniFile = 0; // 0 also for a file that is not a Lotto archive
    QString testo;
};

// The log of the comparison of the Lotto archive with another Lotto archive file's bytes.
[[nodiscard]] Confronto confronta(const cl_archivio &lotto, const QByteArray &altro,
                                  Progress &progresso = NullProgress::instance());

} // namespace VerificaArchivi
