#include "apritabelle.h"

#include "frmambi.h"
#include "frmestratti.h"
#include "frmnruote.h"
#include "frmspinaci.h"

#include <stats/finestrestatistiche.h>

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

template <typename Finestra>
Finestra *mostra(QMdiArea *area, Finestra *f)
{
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

} // namespace

frmEstratti *ApriFrmEstratti(QMdiArea *area, int gioco)
{
    auto *f = new frmEstratti;
    f->setGioco(gioco);
    return mostra(area, f);
}

frmAmbi *ApriFrmAmbi(QMdiArea *area, int gioco)
{
    auto *f = new frmAmbi;
    f->setGioco(gioco);
    return mostra(area, f);
}

frmspinaci *ApriTriangoloAmbi(QMdiArea *area, int gioco)
{
    auto *f = new frmspinaci;
    f->impostaGioco(gioco);
    return mostra(area, f);
}

frmNRuote *ApriNRuote(QMdiArea *area)
{
    return mostra(area, new frmNRuote);
}
