#include "apricondizione.h"

#include "cdzcolfiltro.h"
#include "cdzdist.h"
#include "cdzpd.h"
#include "cdzresto.h"
#include "cdzrip.h"
#include "cdzsomma.h"
#include "cdzud.h"

#include <QApplication>

#include <memory>

EditoreCondizione *CreaEditoreCondizione(int tipo, QWidget *parent)
{
    switch (tipo) {
    case 1: return new cdzColFiltro(parent);
    case 2:
    case 3:
    case 6:
    case 9: {
        auto *d = new cdzPD(parent);
        d->tipo = tipo;
        return d;
    }
    case 4:
    case 7: return new cdzSomma(parent);
    case 5: return new cdzResto(parent);
    case 8: return new cdzDist(parent);
    case 10: return new cdzRip(parent);
    case 11: return new cdzUD(parent);
    default: return nullptr;
    }
}

bool ApriEditoreCondizione(Filtri::StatoEditore &stato)
{
    std::unique_ptr<EditoreCondizione> d(CreaEditoreCondizione(stato.tipo, QApplication::activeWindow()));
    if (!d)
        return false;
    d->carica(stato);
    d->exec();
    if (!d->risposta)
        return false;
    d->leggi(stato);
    return true;
}
