// The desktop programs the shell starts for the user (the calculator): found on the PATH
// by their usual names, so that a command is offered only when its program is installed.
#pragma once

#include <QString>

#include <optional>

namespace ProgrammiEsterni {

// The path of an installed calculator program (the first of VociMenu::candidatiCalcolatrice
// on the PATH); empty when none is installed.
[[nodiscard]] QString calcolatrice();
// For tests: the answer of calcolatrice() ("" = none installed); nullopt looks again.
void impostaCalcolatrice(const std::optional<QString> &percorso);

} // namespace ProgrammiEsterni
