#include "apritabelle.h"

#include "frmambi.h"
#include "frmestratti.h"
#include "frmnruote.h"
#include "frmspinaci.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Shows a new window at the top left of the MDI area when given.
template <typename Finestra>
Finestra *mostra(QMdiArea *area, Finestra *f)
{
    f->setAttribute(Qt::WA_DeleteOnClose);
    if (area && FinestraFiglia::areaMdi() != area) {
        QMdiSubWindow *s = area->addSubWindow(f);
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->move(0, 0);
        s->show();
    } else {
        f->Show();
        if (f->cornice())
            f->cornice()->move(0, 0);
    }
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
