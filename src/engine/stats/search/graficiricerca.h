// The data of the charts of a formation search, as the chart window reads them: for the XY
// charts each series takes two adjacent columns (X, Y), one row per point, an empty cell
// where a series has no point; for the bar charts one column of values.
#pragma once

#include <stats/search/ricercaformazioni.h>

#include <QVariant>
#include <QVector>

class cl_archivio;

namespace RicercaArchivio {

using DatiGraficoRicerca = QVector<QVector<QVariant>>;

// "# Ritardi alla sortita": (start, 0), one point per hit (draw, closed delay), (end, current).
[[nodiscard]] DatiGraficoRicerca DatiRitardiSortita(const std::vector<Uscita> &uscite, int inizio, int fine,
                                                    int attuale);
// "# Frequenza Ritardi": (d, presences closing d) for the lengths that occurred; a Lotto
// search of one formation adds the theoretical curve (d, t(d)) as a second series. Empty
// when no delay length occurred.
[[nodiscard]] DatiGraficoRicerca DatiFrequenzaRitardi(const cl_archivio &a, const Risultato &r);
// "# Frequenza Mesi": hits credited in months 1..12 (all wheels, or the game's only row).
[[nodiscard]] DatiGraficoRicerca DatiFrequenzaMesi(const Risultato &r);
// "# Frequenza Ruote": hits credited on wheels 1..11.
[[nodiscard]] DatiGraficoRicerca DatiFrequenzaRuote(const Risultato &r);
// "# Ritardi medi dei singoli numeri" (one formation): for every draw of the range in
// which a number of the formation was found, per number (X draw, Y the draws of the range
// so far over the number's hits so far; no Y before its first hit). Row 0 stays empty.
[[nodiscard]] DatiGraficoRicerca DatiRitardiMediNumeri(const Risultato &r);
// "# Frequenza nei cicli": (cycle, hits credited in it).
[[nodiscard]] DatiGraficoRicerca DatiFrequenzaCicli(const std::vector<std::int64_t> &frequenze);

// The subtitle of the XY charts: formation text, wheels (Lotto) or game name, range.
[[nodiscard]] QString SottotitoloGrafico(const cl_archivio &a, const Risultato &r);

} // namespace RicercaArchivio
