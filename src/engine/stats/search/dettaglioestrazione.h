// The draw detail beside the hit list: the whole draw of a hit in a layout that suits the
// game, with the numbers that make up the hit painted in the window's highlight colours.
#pragma once

#include <stats/search/grigliarisultato.h>
#include <stats/search/ricercaformazioni.h>

#include <array>
#include <cstdint>

class cl_archivio;

namespace RicercaArchivio {

// Highlight colours: element k - 1 for a hit of k numbers (k = 1..10), element 10 the Ambetto.
using ColoriEvidenza = std::array<std::uint32_t, 11>;

// The detail of hit indice (0-based) of a formation search; a is the archive of the
// results' game. An index outside the hits gives an empty grid.
[[nodiscard]] GrigliaRisultato DettaglioEstrazione(const cl_archivio &a, const Risultato &r, int indice,
                                                   const ColoriEvidenza &colori);

// The Lotto draw of a date-number hit: on its wheel the numbers equal to one of the three
// date numbers painted yellow.
[[nodiscard]] GrigliaRisultato DettaglioEstrazioneData(const cl_archivio &lotto, const Uscita &u);

// The Lotto draw of a special-pairs hit: the two ambi (wheel ruota at positions dati[0],
// dati[1]; wheel ruota2 at dati[2], dati[3]) painted in the given colour.
[[nodiscard]] GrigliaRisultato DettaglioEstrazioneAmbi(const cl_archivio &lotto, const Uscita &u, std::uint32_t colore);

// In place of the detail of a hit whose draw is no longer where the search found it (draws
// inserted or deleted since): no numbers, the notice that the archive changed.
[[nodiscard]] GrigliaRisultato DettaglioArchivioCambiato();

} // namespace RicercaArchivio
