#include "apritabelle.h"

#include "frmambi.h"
#include "frmestratti.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A new window on the game, shown at the top left of the MDI area when given.
template <typename Finestra>
Finestra *apri(QMdiArea *area, int gioco)
{
    auto *f = new Finestra;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setGioco(gioco);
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
    return apri<frmEstratti>(area, gioco);
}

frmAmbi *ApriFrmAmbi(QMdiArea *area, int gioco)
{
    return apri<frmAmbi>(area, gioco);
}
