// The detail grids of a formation search, made from its tables after the scan: the sorts
// detail, the frequency by wheel and month, the delays detail with the theoretical count of
// each delay length, and the summary of the closed delays (sum, mean, variance, deviation).
#pragma once

#include <stats/search/grigliarisultato.h>
#include <stats/search/ricercaformazioni.h>

#include <platform/progress.h>

class cl_archivio;

namespace RicercaArchivio {

// "Dettaglio sorti": Lotto one row per sorte 1..6, other games the run's sorte.
[[nodiscard]] GrigliaRisultato DettaglioSorti(const cl_archivio &a, const Risultato &r);
// "Frequenza Ruote / Mesi".
[[nodiscard]] GrigliaRisultato FrequenzaRuoteMesi(const Risultato &r);
// "Dettaglio Ritardi": one row per delay length that closed a presence.
[[nodiscard]] GrigliaRisultato DettaglioRitardi(const cl_archivio &a, const Risultato &r,
                                                Progress &progresso = NullProgress::instance());
// The presences expected to close a delay of exactly d in A draws with the per-draw
// probability of the first formation: A * p * p * (1 - p)^d.
[[nodiscard]] double FrequenzaTeoricaRitardo(const Risultato &r, int d, int A);

// Summary of the closed delays (none when there is none).
struct SommarioRitardi
{
    int quanti = 0;
    std::int64_t somma = 0;
    double media = 0.0;
    double varianza = 0.0; // population variance
    double scarto = 0.0;   // its square root
};
[[nodiscard]] SommarioRitardi Sommario(const Risultato &r);

} // namespace RicercaArchivio
