#include "apritabelle.h"

#include "frmestratti.h"

#include <QMdiArea>
#include <QMdiSubWindow>

frmEstratti *ApriFrmEstratti(QMdiArea *area, int gioco)
{
    auto *f = new frmEstratti;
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
