#include "aprigiocate.h"

#include "frmcalcoloprob.h"
#include "frmtestgiocata.h"
#include "frmvincite.h"
#include "frmvincitecalc.h"

#include <stats/finestrestatistiche.h>

#include <QDateTime>
#include <QDateTimeEdit>

namespace {

template <typename Finestra>
Finestra *mostra(QMdiArea *area, Finestra *f)
{
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

} // namespace

frmvincite *ApriTabellaVincite(QMdiArea *area) { return mostra(area, new frmvincite); }

frmVinciteCalc *ApriCalcoloVincite(QMdiArea *area) { return mostra(area, new frmVinciteCalc); }

frmCalcoloProb *ApriCalcoloProbabilita(QMdiArea *area, int gioco)
{
    auto *f = new frmCalcoloProb;
    f->impostaGioco(gioco);
    f->elabora();
    mostra(area, f);
    f->centra();
    return f;
}

frmtestgiocata *ApriTestGiocata(QMdiArea *area, int gioco)
{
    auto *f = new frmtestgiocata;
    f->impostaGioco(gioco);
    f->DTPicker1->setDateTime(QDateTime::currentDateTime());
    mostra(area, f);
    f->DTPicker1->setFocus();
    return f;
}
