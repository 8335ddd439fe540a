// Searches in a Lotto pair or triple table (a completed scan): rows holding N intact
// entries (horizontal synchronism), runs of intact entries down one column (continuous
// vertical synchronism) and groups of 3, 4 or 5 positions whose combinations are all intact
// (intact sincrononi). Column j of a row is its j-th combination of positions.
#pragma once

#include "tabelloneambi.h"

#include <stats/search/grigliarisultato.h>

#include <QString>

#include <array>

namespace TabelloneAmbi {

// The column of the pair of positions p < q (1..5): (1,2) 1 .. (4,5) 10; 0 for another p.
[[nodiscard]] int indiceCoppia(int p, int q);
// The column of the triple of positions p < q < s (1..5): (1,2,3) 1 .. (3,4,5) 10.
[[nodiscard]] int indiceTerzina(int p, int q, int s);

enum class TipoRicerca { Orizzontale = 0, Verticale = 1, Intatti = 2 };

struct ParametriRicerca
{
    TipoRicerca tipo = TipoRicerca::Orizzontale;
    std::int32_t ritardoMinimo = 100;
    int n = 1;           // intact entries asked for (horizontal, vertical)
    bool almeno = false; // horizontal: at least n
    int gruppo = 3;      // intact sincrononi: positions of a group, 3..5
    std::array<bool, 12> ruote{}; // wheels 1..11 searched
};

// Result rows above which a search ends with a "[ecc...]" row.
constexpr int kRigheMassime = 5000;

// "Ricerca nel Tabellone Analitico Ambi" / "... Terni".
[[nodiscard]] QString titoloRicerca(int modo);
// The kind appended to the result window's caption (" - Sincronismo Orizzontale" ..).
[[nodiscard]] QString titoloTipo(TipoRicerca t);

// The search's grid; its Tag holds the title lines.
[[nodiscard]] GrigliaRisultato ricercaTabellone(const Modello &m, const ParametriRicerca &p,
                                                Progress &progress = NullProgress::instance());

} // namespace TabelloneAmbi
