// The draws of an archive's search range as the formations of a betting system: every draw
// (for the Lotto every draw on every chosen wheel that was drawn) one formation, in draw
// order and then wheel order. The main numbers and the bonus number are taken, the extra
// numbers never; numbers 0 are left out and a draw without numbers gives no formation. The
// active flags are not read.
#pragma once

#include <platform/progress.h>

#include <QStringList>

#include <array>

class cl_archivio;

namespace SistemaDaArchivio {

// ruote: the Lotto wheels 1..11 (element 0 unused); ignored by the other games. The
// progress advances every 50 draws and is never stopped.
[[nodiscard]] QStringList formazioni(const cl_archivio &a, const std::array<bool, 12> &ruote,
                                     Progress &progresso = NullProgress::instance());

} // namespace SistemaDaArchivio
