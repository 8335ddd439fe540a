// The grids of the pair and triple table: all ten regional wheels together (each
// combination at the smallest delay it came out at on any of them, in bands of one delay),
// one Lotto wheel, and the single table of another game. They read a completed scan and
// change nothing in it.
#pragma once

#include "tabelloneambi.h"

#include <stats/search/grigliarisultato.h>

#include <QString>

class cl_archivio;

namespace TabelloneAmbi {

// The grid rows a view of all wheels may fill with bands (the title row apart).
constexpr int kRigheBande = 8004;

// Expected count of one table's entries whose delay is exactly r: h * ((C - h) / C)^r.
[[nodiscard]] double attesi(int combPerRiga, std::int32_t totComb, std::int32_t r);
// An entry's numbers as two-digit texts joined by ".".
[[nodiscard]] QString testoElemento(const ElementoRiga &e);
// Column j's title: "j (p-q)".
[[nodiscard]] QString titoloColonna(int j, const std::array<int, 3> &posizioni);

struct OpzioniVista
{
    bool compatta = false; // rows without intact entries left out
    int filtro = 0;        // 0 none, k: only rows with exactly k intact entries
};

struct Vista
{
    GrigliaRisultato griglia;
    QString pannello1; // the range with its count of draws
    QString pannello2; // "Ruota di Bari [4005 AMBI TOTALI]"; empty for all the wheels together
    bool limiteSuperato = false; // the 10eLotto table was cut at delay 300
};

// The ten regional wheels together (a Lotto model).
[[nodiscard]] Vista mostraTutte(const Modello &m, const cl_archivio &a,
                                Progress &progress = NullProgress::instance());
// One Lotto wheel 1..11, or (ruota 0) the table of another game.
[[nodiscard]] Vista mostraRuota(const Modello &m, const cl_archivio &a, int ruota, const OpzioniVista &o,
                                Progress &progress = NullProgress::instance());

} // namespace TabelloneAmbi
