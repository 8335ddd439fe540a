#include "apriricerca.h"

#include "capogioco.h"
#include "estrazionale.h"
#include "ricerca.h"

#include <common/tipog.h>

#include <QComboBox>
#include <stats/finestrestatistiche.h>

#include <QMdiArea>
#include <QMdiSubWindow>

ricerca *ApriRicerca(QMdiArea *area, int gioco)
{
    auto *f = new ricerca;
    f->setGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

ricerca *ApriRicercaFormazione(QMdiArea *area, int gioco, const QString &formazione)
{
    ricerca *f = ApriRicerca(area, gioco);
    f->Combo2->setEditText(formazione);
    f->tipog1->setGioco(gioco);
    return f;
}

capogioco *ApriNumeriSpia(QMdiArea *area, int gioco)
{
    auto *f = new capogioco;
    f->setGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

estrazionale *ApriEstrazionale(QMdiArea *area) { return FinestreStatistiche::apriInArea<estrazionale>(area); }
