#include "apristatistichetabellone.h"

#include "frmisocroni.h"
#include "frmlivsincro.h"
#include "frmstatana.h"
#include "frmtabambi.h"
#include "geometrica.h"

#include <stats/finestrestatistiche.h>

frmTabAmbi *ApriTabelloneAmbi(QMdiArea *area, int modo, int gioco)
{
    auto *f = new frmTabAmbi;
    f->SetModo(modo);
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmIsocroni *ApriIsocroni(QMdiArea *area)
{
    auto *f = new frmIsocroni;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmLivSincro *ApriLivelliSincronismo(QMdiArea *area)
{
    auto *f = new frmLivSincro;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

geometrica *ApriGeometrica(QMdiArea *area)
{
    auto *f = new geometrica;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmStatAna *ApriStatisticheTabellone(QMdiArea *area)
{
    auto *f = new frmStatAna;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
