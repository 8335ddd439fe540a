#include "apriricerca.h"

#include "ricerca.h"

#include <common/tipog.h>

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

ricerca *ApriRicerca(QMdiArea *area, int gioco)
{
    auto *f = new ricerca;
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

ricerca *ApriRicercaFormazione(QMdiArea *area, int gioco, const QString &formazione)
{
    ricerca *f = ApriRicerca(area, gioco);
    f->Combo2->setEditText(formazione);
    f->tipog1->setGioco(gioco);
    return f;
}
