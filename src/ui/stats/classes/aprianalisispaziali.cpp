#include "aprianalisispaziali.h"

#include "frmspace.h"
#include "frmspacetxt.h"
#include "frmtau.h"

#include <stats/finestrestatistiche.h>

#include <QMdiSubWindow>

frmTAU *ApriTAU(QMdiArea *area)
{
    auto *f = new frmTAU;
    f->impostaGioco(0);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmSpace *ApriSpace(QMdiArea *area, int gioco)
{
    auto *f = new frmSpace;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    if (f->cornice())
        f->cornice()->showMaximized();
    else
        f->showMaximized();
    return f;
}

frmspacetxt *ApriSpaceTxt(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmspacetxt>(area); }
