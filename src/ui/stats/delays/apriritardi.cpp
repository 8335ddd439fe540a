#include "apriritardi.h"

#include "frmfasce.h"
#include "frmmaxsto.h"
#include "frmfreddi.h"
#include "massimi.h"
#include "simul.h"
#include "statrit.h"

#include <stats/finestrestatistiche.h>

#include <QComboBox>

namespace {

// A new window of the type made the game's window with its own step, shown.
template <class Finestra, void (Finestra::*Imposta)(int)>
Finestra *apriFinestraRitardi(QMdiArea *area, int gioco)
{
    auto *f = new Finestra;
    (f->*Imposta)(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

} // namespace

statrit *ApriStatRit(QMdiArea *area, int gioco)
{
    return apriFinestraRitardi<statrit, &statrit::impostaGioco>(area, gioco);
}

simul *ApriSimulazione(QMdiArea *area, int gioco)
{
    return apriFinestraRitardi<simul, &simul::impostaGioco>(area, gioco);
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
    return apriFinestraRitardi<massimi, &massimi::setGioco>(area, gioco);
}

frmMaxSto *ApriMaxSto(QMdiArea *area, int gioco)
{
    return apriFinestraRitardi<frmMaxSto, &frmMaxSto::setGioco>(area, gioco);
}
