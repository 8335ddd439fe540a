// Operations between two systems: AND (series in common), OR (union without repeats), XOR
// (series not in common), Fusione (series merged pairwise) and Combinazione (every series of
// one merged with every series of the other). Neither input is changed.
#pragma once

#include "cl_sistema.h"

#include <functional>
#include <optional>

class Progress;

namespace OperazioniSistemi {

enum class Operazione { AND = 0, OR = 1, XOR = 2, Fusione = 3, Combinazione = 4 };

[[nodiscard]] QStringList voci();
// The result; null (after its message) when Combinazione would pass 10 numbers a column or
// was stopped with Esc.
[[nodiscard]] std::optional<cl_sistema> esegui(const cl_sistema &corrente, const cl_sistema &secondo,
                                              Operazione op, Progress &p);
// The whole command: the choice, the second file, the operation and the final question;
// apri receives the result to open in a new window. True when it was opened.
bool OperazioniSistemi(const cl_sistema &corrente, const std::function<void(cl_sistema &&)> &apri);

} // namespace OperazioniSistemi
