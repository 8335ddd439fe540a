#include "apricondizione.h"

#include "cdzcolfiltro.h"

#include <QApplication>

#include <memory>

EditoreCondizione *CreaEditoreCondizione(int tipo, QWidget *parent)
{
    switch (tipo) {
    case 1: return new cdzColFiltro(parent);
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
