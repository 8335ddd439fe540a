#include "aprianalisispaziali.h"

#include "frmtau.h"

#include <stats/finestrestatistiche.h>

frmTAU *ApriTAU(QMdiArea *area)
{
    auto *f = new frmTAU;
    f->impostaGioco(0);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
