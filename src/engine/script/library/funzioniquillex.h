// The implementations of the library's members, one family per file, collected by name
// (lower case) for cl_Quillex to bind to its member table.
#pragma once

#include <script/interpreter/scriptapi.h>

#include <QHash>
#include <QString>

class cl_Quillex;

namespace FunzioniQuillex {

using Funzione = Quillex::Value (*)(cl_Quillex &q, Quillex::HostCall &c);
using Elenco = QHash<QString, Funzione>;

void aggiungiCostanti(Elenco &e);    // wheel, sorte and game constants, PI_, e_
void aggiungiArchivio(Elenco &e);    // draws, dates, ranges, active draws, board, wheel chooser
void aggiungiRitardi(Elenco &e);     // delay positions and delays
void aggiungiStatistiche(Elenco &e); // pairs, series, probabilities and prizes
void aggiungiNumeri(Elenco &e);      // number classes and vectors
void aggiungiTesti(Elenco &e);       // text helpers
void aggiungiUscita(Elenco &e);      // output, files, charts, strip, keys, Includi, host calls
void aggiungiGiocate(Elenco &e);     // the Lotto play simulation and its reports
void aggiungiGiocateX(Elenco &e);    // the play simulation of the other games

} // namespace FunzioniQuillex
