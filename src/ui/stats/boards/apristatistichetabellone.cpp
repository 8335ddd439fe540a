#include "apristatistichetabellone.h"

#include "frmtabambi.h"

#include <stats/finestrestatistiche.h>

frmTabAmbi *ApriTabelloneAmbi(QMdiArea *area, int modo, int gioco)
{
    auto *f = new frmTabAmbi;
    f->SetModo(modo);
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
