// The draws configurator: conditions on a generic draw n, one expression of the script
// language per line, evaluated for every draw of an archive; the draws for which every
// non-blank line is true become the active ones. Each line is checked once to be an
// expression and compiled once; it is then called for every draw with n bound, under a
// time-out. The script library's members read the configurator's game by default. The flags
// are computed whole and applied only after a successful run.
#pragma once

#include <platform/progress.h>

#include <QString>

#include <vector>

class cl_archivio;

namespace ConfiguratoreEstrazioni {

// The formula file: one field in double quotes (a quote inside written doubled), CR LF.
[[nodiscard]] QString testoFile(const QString &formule);
// The first field of a formula file: between quotes (doubled quotes read as one, line breaks
// kept), or up to the first comma or line end.
[[nodiscard]] QString leggiFile(const QString &contenuto);

struct Esito
{
    bool ok = false;
    QString errore;           // the engine's message when not ok
    std::vector<bool> attive; // draws 1..N (element 0 unused)
    int attivate = 0;
    QString report;           // the report's lines, CR LF ended, when asked
};

// Evaluates the formulas for draws 1..N of the archive. tempoMassimo: milliseconds a
// single evaluation may take.
[[nodiscard]] Esito calcola(const cl_archivio &a, int gioco, const QString &formule, bool conReport,
                            int tempoMassimo = 5000, Progress &progresso = NullProgress::instance());

// Applies a successful run: every flag, daConfig set, the pair and triple tables dropped.
void applica(cl_archivio &a, const Esito &esito);

} // namespace ConfiguratoreEstrazioni
