// The cycle search: from the cycle number of every admitted draw and the hits of a formation
// search, how often the formations came out in each cycle, the distribution of those
// frequencies, the runs of cycles below each frequency and one row per cycle.
#pragma once

#include <stats/search/grigliarisultato.h>
#include <stats/search/ricercaformazioni.h>

#include <array>
#include <vector>

class cl_archivio;

namespace RicercaArchivio {

struct Cicli
{
    int numeroCicli = 0;
    std::vector<int> inizio, fine, estrazioni; // per cycle 1..numeroCicli (index 0 unused)
    std::vector<std::int64_t> frequenza;
    std::int64_t massimo = 0;
    int cicloMassimo = 0;
    std::int64_t minimo = 0;
    std::int64_t totale = 0;
    int maxAssenza = 0;      // longest run of empty cycles closed by a cycle with hits
    std::vector<int> distribuzione; // cycles per frequency 0..massimo
    int cicliPresenza = 0;
    // Per threshold G = 1..massimo: the current run below G and the record so far.
    std::vector<std::pair<int, int>> sottoSoglia;
};

// The tables of the cycles of a formation search run with the cycle option.
[[nodiscard]] Cicli CalcolaCicli(const Risultato &r);

// The four grids: "Parametri e Risultati", "Distribuzione Freq.", "Ritardi di Freq.",
// "Dettaglio Cicli".
[[nodiscard]] std::array<GrigliaRisultato, 4> GriglieCicli(const cl_archivio &a, const Risultato &r,
                                                           const Cicli &c);

} // namespace RicercaArchivio
