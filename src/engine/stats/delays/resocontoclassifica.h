// The texts of a ranking of delays and presences: the report "RESOCONTO RICERCA" with the
// theoretical figures (natural delay, gain factor, MTMR), the grid's columns and cells and
// the chart's values. Numbers follow the default locale unless said otherwise.
#pragma once

#include "classificaritardi.h"

#include <QStringList>

#include <array>
#include <vector>

class cl_archivio;

namespace ResocontoClassifica {

// The theoretical figures of a ranking on the archive.
struct Teoria
{
    double fattore = 0.0;         // Lotto gain factor
    double ritardoNaturale = 0.0;
    double mtmrResoconto = 0.0;   // over the width of the range (Lotto) or the active draws
    double mtmrGriglia = 0.0;     // over the active draws
};
[[nodiscard]] Teoria Calcola(const cl_archivio &a, const ClassificaRitardi::Opzioni &o, int numeroRuote);

// The report's header, before the search (attivi: the active numbers).
[[nodiscard]] QString Intestazione(const cl_archivio &a, const ClassificaRitardi::Opzioni &o, int attivi);
// The lines after the search; the delay reported is the largest of the ranking.
[[nodiscard]] QString Esito(const cl_archivio &a, const ClassificaRitardi::Opzioni &o,
                            const ClassificaRitardi::Risultato &r, const Teoria &t);
// "Tempo di elaborazione:\t0,123 sec.\r\n".
[[nodiscard]] QString Tempo(double secondi);

// The grid's header row for the options.
[[nodiscard]] QStringList Colonne(const ClassificaRitardi::Opzioni &o);
// One row's cells in the order of Colonne (the position first).
[[nodiscard]] QStringList Celle(const cl_archivio &a, const ClassificaRitardi::Opzioni &o,
                                const ClassificaRitardi::Voce &v, int posizione, const Teoria &t);
// The chart's five values of a row: delay, record above it, presences, delay/record, ICs.
[[nodiscard]] std::array<double, 5> ValoriGrafico(const cl_archivio &a, const ClassificaRitardi::Voce &v);

} // namespace ResocontoClassifica
