// The text a window gives when the archive changed under the results it shows: draws
// inserted or deleted since its search moved the draws its list points to.
#pragma once

#include <QString>

namespace Principale {

[[nodiscard]] inline QString ArchivioCambiatoDopoRicerca()
{
    return QStringLiteral("L'archivio è cambiato dopo la ricerca: premere \"Elabora\" per aggiornare i risultati.");
}

} // namespace Principale
