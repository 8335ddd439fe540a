// What the formation search writes for the user: the hit list (with its title lines), the
// "Parametri e Risultati" report with the search interval, the delays summary and the
// series, and the ordered list of delays of "ritardi.txt".
#pragma once

#include <stats/search/grigliarisultato.h>
#include <stats/search/ricercaformazioni.h>

#include <QByteArray>
#include <QString>

#include <array>

class cl_archivio;

namespace RicercaArchivio {

// The Lotto wheels of a run as short names joined by "." ("Tu" for Bari..Venezia, "Nz").
[[nodiscard]] QString StringaRuote(const std::array<bool, 12> &ruote);
// The sorte of a run as the report names it: Lotto "Ambata".."Cinquina", "Ambetto";
// other games the number.
[[nodiscard]] QString TestoSorte(int gioco, int sorte);
// A number with d decimals in the regional format (with digit grouping).
[[nodiscard]] QString Numero(double v, int d);

// The hit list: "Id", "Estr", date, wheel or game, "Rit", "Fre", "FreCumu", "Estratti";
// at most kRigheLista rows (header included), then a last row "etc.".
[[nodiscard]] GrigliaRisultato ListaUscite(const cl_archivio &a, const Risultato &r);
// The title lines of the list (its Tag), CR LF between them.
[[nodiscard]] QString TitoloLista(const cl_archivio &a, const Risultato &r);

// The nine rows of the search interval, appended to a two-column report.
void ScriviIntervallo(GrigliaRisultato &g, const cl_archivio &a);
// The whole report of a formation search: parameters, interval, results, the delays
// summary and the series of the delay.
[[nodiscard]] GrigliaRisultato Rapporto(const cl_archivio &a, const Risultato &r);

// The bytes of "ritardi.txt": the list's title lines, the heading and, on one line, the
// delay of every hit followed by ", " and the current delay in parentheses (ANSI, CR LF).
[[nodiscard]] QByteArray TestoRitardi(const cl_archivio &a, const Risultato &r);
// Writes it whole into the folder (temporary file and rename); false with *errore on failure.
bool ScriviRitardi(const QString &percorso, const cl_archivio &a, const Risultato &r, QString *errore);

} // namespace RicercaArchivio
