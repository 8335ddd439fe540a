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

frmIsocroni *ApriIsocroni(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmIsocroni>(area); }

frmLivSincro *ApriLivelliSincronismo(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmLivSincro>(area); }

geometrica *ApriGeometrica(QMdiArea *area) { return FinestreStatistiche::apriInArea<geometrica>(area); }

frmStatAna *ApriStatisticheTabellone(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmStatAna>(area); }
