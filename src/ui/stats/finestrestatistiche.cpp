#include "finestrestatistiche.h"

#include <platform/finestrafiglia.h>

#include <QDrag>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QWidget>

namespace FinestreStatistiche {

std::function<void(int)> &gestoreBarra()
{
    static std::function<void(int)> f;
    return f;
}

void mostraBarra(int gioco)
{
    if (gestoreBarra())
        gestoreBarra()(gioco);
}

void trascina(QWidget *sorgente, const QString &testo)
{
    if (testo.isEmpty() || !sorgente)
        return;
    auto *drag = new QDrag(sorgente);
    auto *mime = new QMimeData;
    mime->setText(testo);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

void mostraInArea(QMdiArea *area, FinestraFiglia *f)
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
}

} // namespace FinestreStatistiche
