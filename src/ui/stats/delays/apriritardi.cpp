#include "apriritardi.h"

#include "frmfasce.h"
#include "frmmaxsto.h"
#include "frmfreddi.h"
#include "massimi.h"
#include "simul.h"
#include "statrit.h"

#include <stats/finestrestatistiche.h>

#include <QComboBox>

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

frmFreddi *ApriFreddi(QMdiArea *area, int gioco, bool ambiFreddi)
{
    auto *f = new frmFreddi;
    f->impostaGioco(gioco);
    if (ambiFreddi)
        f->cmbTipo->setCurrentIndex(1);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmfasce *ApriFasce(QMdiArea *area)
{
    FinestreStatistiche::mostraBarra(0);
    auto *f = new frmfasce;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

massimi *ApriClassifica(QMdiArea *area, int gioco)
{
    auto *f = new massimi;
    f->setGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmMaxSto *ApriMaxSto(QMdiArea *area, int gioco)
{
    auto *f = new frmMaxSto;
    f->setGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
