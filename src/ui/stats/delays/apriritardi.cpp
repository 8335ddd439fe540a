#include "apriritardi.h"

#include "simul.h"
#include "statrit.h"

#include <stats/finestrestatistiche.h>

statrit *ApriStatRit(QMdiArea *area, int gioco)
{
    auto *f = new statrit;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

simul *ApriSimulazione(QMdiArea *area, int gioco)
{
    auto *f = new simul;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
