// The analyses of the single combinations of a formation search, each in one pass over
// the draws: the explosion of a formation into its combinations of the sorte, and the
// delayed pairings (the formation plus one number). A combination's statistics follow the
// formation-statistics rule (clFormazione::calcolaStat): Lotto draws count when a selected
// wheel was drawn and credit C(hits, sorte) per wheel (the Ambetto by its neighbour rule);
// the other games scan the selected positions up to the first empty one, at least the
// sorte (10eLotto exactly). The wheel detail measures the group per wheel.
#pragma once

#include <stats/search/grigliarisultato.h>
#include <stats/search/ricercaformazioni.h>

#include <platform/progress.h>

#include <QString>

#include <cstdint>
#include <vector>

class cl_archivio;

namespace RicercaArchivio {

struct StatCombinazione
{
    Maschera90 numeri;
    int ritardo = 0;
    std::int64_t frequenza = 0;
    int storico = 0;     // record delay plus RitStorico
    int dataultimo = 0;  // draw of the last hit, 0 none
    int datastorico = 0; // draw of the hit that closed the record, 0 none
};

// The most combinations one explosion lists.
constexpr std::int64_t kMassimoCombinazioni = 1000000;

// The combinations of formation f (0-based) for the run's sorte, in lexicographic order:
// k-combinations for sorte k = 1..5; for the Lotto's Ambetto its pairs by the Ambetto
// rule; none for any other sorte. False when the user stopped the pass (nothing listed).
bool Esplodi(const cl_archivio &a, const Risultato &r, int f, std::vector<StatCombinazione> &righe,
             Progress &progresso = NullProgress::instance());
// The pairings of formation f with each number 1..nn it lacks, in number order (not yet
// sorted); none when the formation holds every number.
bool Abbina(const cl_archivio &a, const Risultato &r, int f, std::vector<StatCombinazione> &righe,
            Progress &progresso = NullProgress::instance());

// "Combinazioni costituenti": one block per formation closed by its "Tot" row; a message in
// *messaggio when a formation has more combinations than kMassimoCombinazioni (none listed).
[[nodiscard]] GrigliaRisultato GrigliaEsplosione(const cl_archivio &a, const Risultato &r, Progress &progresso,
                                                 QString *messaggio);
// "Abbinamenti": one block per formation, sorted by current delay, largest first (equal
// delays keep the exchange sort's order). Rows only for the pairings computed.
[[nodiscard]] GrigliaRisultato GrigliaAbbinamenti(const cl_archivio &a, const Risultato &r, Progress &progresso);
// "Dettaglio ruote" of a Lotto search: every wheel, "Tutte" (Bari..Venezia) and the
// Nazionale; the Ambetto by its neighbour rule.
[[nodiscard]] GrigliaRisultato DettaglioRuote(const cl_archivio &a, const Risultato &r,
                                              Progress &progresso = NullProgress::instance());

} // namespace RicercaArchivio
