// The core's share of the start-up: the program-wide tables and the settings read before
// the archives are created.
#pragma once

#include <QString>

namespace Avvio {

// Sets the data folder and the language file, reads the enabled games and the stakes and
// reads the delay offset and the moon flag, in this order (the triple index table is built
// on its first use).
void PreparaStatoComune(const QString &cartellaDati);

} // namespace Avvio
