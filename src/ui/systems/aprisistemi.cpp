#include "aprisistemi.h"

#include "frmdbsistemi.h"
#include "frmgestsist.h"

#include <systems/cl_sistema.h>

namespace AperturaSistemi {

void gestione() { ApriGestioneSistemi(); }
void apri() { ApriSistemaInGestione(QString()); }
void apriFile(const QString &percorso) { ApriSistemaInGestione(percorso); }

void importa()
{
    cl_sistema s;
    s.ImportaDaTesto(true);
}

void database() { ApriDatabaseMatrici(); }

} // namespace AperturaSistemi
