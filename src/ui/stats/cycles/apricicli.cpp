#include "apricicli.h"

#include "colonne.h"
#include "frmdyn.h"
#include "frminst.h"
#include "superfre.h"
#include "frmfreultciclo.h"
#include "frmgrupcicl.h"
#include "frmmultipre.h"
#include "frmripetizioni.h"

#include <stats/finestrestatistiche.h>

frmRipetizioni *ApriRipetizioni(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmRipetizioni>(area); }

frmMultiPre *ApriMultiPre(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmMultiPre>(area); }

frmfreultciclo *ApriFreUltCiclo(QMdiArea *area, int gioco)
{
    auto *f = new frmfreultciclo;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmGrupCicl *ApriGruppiCiclici(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmGrupCicl>(area); }

colonne *ApriAnalisiColonne(QMdiArea *area) { return FinestreStatistiche::apriInArea<colonne>(area); }

frmdyn *ApriAnalisiDinamica(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmdyn>(area); }

superfre *ApriSuperfrequenti(QMdiArea *area, int gioco)
{
    auto *f = new superfre;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmInst *ApriEquilibrio(QMdiArea *area, int gioco)
{
    auto *f = new frmInst;
    f->setGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
