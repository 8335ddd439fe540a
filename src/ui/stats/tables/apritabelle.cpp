#include "apritabelle.h"

#include "finestrabivalenti.h"
#include "frmambi.h"
#include "frmcinqsincr.h"
#include "frmestratti.h"
#include "frmnruote.h"
#include "frmsincrononi.h"
#include "frmspinaci.h"
#include "frmtva.h"

#include <common/listaimmagini.h>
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

frmSincrononi *ApriSincrononi(QMdiArea *area)
{
    return mostra(area, new frmSincrononi);
}

frmCinqSincr *ApriCinqSincr(QMdiArea *area)
{
    return mostra(area, new frmCinqSincr);
}

frmTVA *ApriTVA(QMdiArea *area, bool perAmbo)
{
    auto *f = new frmTVA;
    f->setCaption(perAmbo ? frmTVA::captionPerAmbo() : frmTVA::captionATutte());
    if (perAmbo)
        f->setWindowIcon(ImmaginiProgramma::lista().immagine(QStringLiteral("tva")));
    f->mostraScheda(1, !perAmbo);
    f->mostraScheda(2, !perAmbo);
    return mostra(area, f);
}

frmAmbiBiv *ApriAmbiBiv(QMdiArea *area)
{
    return mostra(area, new frmAmbiBiv);
}

frmEstrattiBiv *ApriEstrattiBiv(QMdiArea *area)
{
    return mostra(area, new frmEstrattiBiv);
}
