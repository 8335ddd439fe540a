// What the table editor lists: the tables under a name filter, the shortened text of a
// formation, the captions, and the search of the next formation with a note.
#pragma once

#include <QList>
#include <QString>

class cl_tabelle;

namespace ElencoTabelle {

// The numbers of the tables whose lower-cased name contains the filter (trimmed and
// lower-cased; empty: every table), ascending.
[[nodiscard]] QList<int> tabelleFiltrate(const cl_tabelle &tabelle, const QString &filtro);

// A formation text as listed: longer than 65 characters, its first 52 and "...".
[[nodiscard]] QString testoBreve(const QString &formazione);

// The caption of a table's formations: the name, seven blanks and the count (or "tabella
// vuota").
[[nodiscard]] QString didascalia(const cl_tabelle &tabelle, int t);
// "<count> tabelle disponibili".
[[nodiscard]] QString tabelleDisponibili(const cl_tabelle &tabelle);

struct Posto
{
    int tabella = 0;
    int formazione = 0; // 0: nothing found
};
// The next formation with a note after formation f of table t (f = 0: from its first), in
// that table and then in every later one, without going back to table 1.
[[nodiscard]] Posto prossimaNota(const cl_tabelle &tabelle, int t, int f);

} // namespace ElencoTabelle
