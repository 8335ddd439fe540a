#include "apriritardi2.h"

#include "frmritcomp.h"
#include "frmritcons.h"
#include "frmritglob.h"
#include "frmritrec.h"
#include "frmrpd.h"
#include "frmserierit.h"
#include "frmspadet.h"
#include "frmstatprimirit.h"
#include "frmtuttonum.h"

#include <stats/finestrestatistiche.h>

#include <QComboBox>

frmRitRec *ApriRitRec(QMdiArea *area, int gioco)
{
    auto *f = new frmRitRec;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmRitGlob *ApriRitGlob(QMdiArea *area)
{
    auto *f = new frmRitGlob;
    f->impostaGioco(0);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmRitComp *ApriRitComp(QMdiArea *area)
{
    auto *f = new frmRitComp;
    f->impostaGioco(0);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmRPD *ApriRPD(QMdiArea *area)
{
    auto *f = new frmRPD;
    f->impostaGioco(0);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmSerieRit *ApriSerieRit(QMdiArea *area, int gioco)
{
    auto *f = new frmSerieRit;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmSpaDet *ApriSpaDet(QMdiArea *area)
{
    auto *f = new frmSpaDet;
    f->impostaGioco(0);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmRitCons *ApriRitCons(QMdiArea *area, int gioco)
{
    auto *f = new frmRitCons;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmStatPrimiRit *ApriStatPrimiRit(QMdiArea *area)
{
    auto *f = new frmStatPrimiRit;
    f->impostaGioco(0);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

frmtuttonum *ApriTuttoNumero(QMdiArea *area, int numero)
{
    if (numero < 1 || numero > 90)
        return nullptr;
    auto *f = new frmtuttonum;
    f->Combo1->setCurrentIndex(numero - 1);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}
