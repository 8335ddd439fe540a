#include "apricicli.h"

#include "frmmultipre.h"
#include "frmripetizioni.h"

#include <stats/finestrestatistiche.h>

frmRipetizioni *ApriRipetizioni(QMdiArea *area)
{
    auto *f = new frmRipetizioni;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmMultiPre *ApriMultiPre(QMdiArea *area)
{
    auto *f = new frmMultiPre;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
