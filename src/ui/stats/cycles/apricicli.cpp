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

frmfreultciclo *ApriFreUltCiclo(QMdiArea *area, int gioco)
{
    auto *f = new frmfreultciclo;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmGrupCicl *ApriGruppiCiclici(QMdiArea *area)
{
    auto *f = new frmGrupCicl;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

colonne *ApriAnalisiColonne(QMdiArea *area)
{
    auto *f = new colonne;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmdyn *ApriAnalisiDinamica(QMdiArea *area)
{
    auto *f = new frmdyn;
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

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
