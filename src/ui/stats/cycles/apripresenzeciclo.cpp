#include "apripresenzeciclo.h"

#include "frmfrerec.h"

#include <stats/finestrestatistiche.h>

frmFreRec *ApriPresenzeUltimiCicli(QMdiArea *area, int gioco)
{
    auto *f = new frmFreRec;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    f->elabora();
    return f;
}
