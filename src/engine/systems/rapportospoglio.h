// The three tables of a historical check's report, without the widgets: the parameters and
// summary, one row per evaluated draw, one row per play kind or hit category; with the
// captions of the window and of its tabs and the name the titles give the system.
#pragma once

#include "spogliostorico.h"

#include <platform/gridsnapshot.h>

#include <QString>
#include <QStringList>

class cl_archivio;
class cl_sistema;

namespace RapportoSpoglio {

// Captions of the three tabs.
[[nodiscard]] QStringList titoliSchede();
// The name in the titles: the file path of a saved system, else "[" + unsaved text + "]".
[[nodiscard]] QString nomeSistema(const cl_sistema &s);
// "Spoglio Storico del Sistema - " + name.
[[nodiscard]] QString titoloFinestra(const cl_sistema &s);
// "Grafico Spoglio Storico Sistema - " + name.
[[nodiscard]] QString titoloGrafico(const cl_sistema &s);

// Tab 1: two columns; the run's parameters, then its summary.
[[nodiscard]] GridSnapshot parametri(const SpoglioStorico::Risultato &r, const cl_archivio &a,
                                     const QString &ruote);
// Tab 2: one fixed row of headings, one row per evaluated draw.
[[nodiscard]] GridSnapshot estrazioni(const SpoglioStorico::Risultato &r, const cl_archivio &a);
// Tab 3: one fixed row, one row per play kind (and the Lotto total) or hit category.
[[nodiscard]] GridSnapshot sorti(const SpoglioStorico::Risultato &r, const cl_archivio &a);
// Column widths (twips) of the three tables for a game.
[[nodiscard]] QList<int> larghezzeEstrazioni(int gioco, int colonne);
[[nodiscard]] QList<int> larghezzeSorti(int gioco);

// The wheels text of the parameters: "Tu" with "Giocata su Tutte", else the codes of the
// ticked wheels 1..11 joined by ".".
[[nodiscard]] QString testoRuote(const std::array<bool, 12> &ruote, bool tutte);

} // namespace RapportoSpoglio
