// The two pictures of the generator's switchable tabs (conditioning, reduction), drawn by the
// program: the first for a step left off, the second for a step switched on.
#pragma once

#include <QIcon>

namespace ImmaginiSchede {

// The tab picture: a grey empty ring when off, a green disc with a white tick when on.
[[nodiscard]] QIcon immagine(bool attiva);

} // namespace ImmaginiSchede
