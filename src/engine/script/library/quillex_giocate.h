// The argument steps and the report writing that the members of both play simulations
// share (quillex_giocate.cpp, quillex_giocatex.cpp).
#pragma once

#include "resocontogiocate.h"
#include "simulazionelotto.h"

#include <script/interpreter/scriptapi.h>

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class cl_Quillex;

namespace QxGiocate {

// A string-table text with "%1" replaced by the argument (when given).
[[nodiscard]] QString testoTabella(int id, const QString &argomento = QString());
// CInt that raises the language's error on a failure.
[[nodiscard]] int interoOErrore(const Quillex::Value &v);
// Upper bound of a script vector; raises type mismatch when the value is no array.
[[nodiscard]] int limiteVettore(const Quillex::Value &v);
// True or False as a script comparison with both sees them: nullopt for any other value.
[[nodiscard]] std::optional<bool> veroOFalso(const Quillex::Value &v);
// The forecast draw: a number or numeric text; nullopt when it is neither.
[[nodiscard]] std::optional<double> estrazionePrevisione(const Quillex::Value &v);
// The numbers of a play from the script's array (duplicates set to 0 in the array, values
// not above 0 dropped); returns their count.
int leggiNumeri(std::array<std::int16_t, 11> &numeri, Quillex::HostCall &c, int argomento);
// The play number of a report, written back into the script's variable; nullopt (message
// 8013 given) when it is not one of 0..massimo.
[[nodiscard]] std::optional<int> numeroResoconto(cl_Quillex &q, Quillex::HostCall &c, int massimo);
// Where a play simulation writes: the script's output pane, colour 0 black or 1 blue.
[[nodiscard]] SimulazioneLotto::Scrittura scrittura(cl_Quillex &q);
// The report as text lines in the output pane, and in its window while the plays table is on.
void scriviResoconto(cl_Quillex &q, const ResocontoGiocate::Resoconto &r);

} // namespace QxGiocate
