// The pictures of the script window's toolbar buttons, drawn by the program with lines and
// shapes only (no font, no picture file), so they look the same on every desktop.
#pragma once

#include <QIcon>
#include <QString>

namespace IconeQuillex {

// The picture of a toolbar button by its key ("new", "open", ... "help"); a null icon for a
// key the toolbar does not have.
[[nodiscard]] QIcon pulsante(const QString &chiave);

} // namespace IconeQuillex
