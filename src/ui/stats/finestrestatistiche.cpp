#include "finestrestatistiche.h"

#include <platform/finestrafiglia.h>
#include <platform/serviziui.h>

#include <QDrag>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace FinestreStatistiche {

namespace {

// Watches a window and its captions for the right click that opens the wheel menu.
class FiltroMenuRuote : public QObject
{
public:
    FiltroMenuRuote(QWidget *superficie, std::initializer_list<QWidget *> etichette)
        : QObject(superficie), m_superficie(superficie), m_etichette(etichette)
    {
    }

    bool eventFilter(QObject *oggetto, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::RightButton)
            return false;
        const bool etichetta = std::find(m_etichette.begin(), m_etichette.end(), oggetto) != m_etichette.end();
        if (!etichetta && (oggetto != m_superficie || m_superficie->childAt(e->position().toPoint())))
            return false;
        ServiziUi::mostraMenuRuote(e->globalPosition().toPoint());
        return true;
    }

private:
    QWidget *m_superficie;
    std::vector<QWidget *> m_etichette;
};

} // namespace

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

void menuRuoteAlClic(QWidget *superficie, std::initializer_list<QWidget *> etichette)
{
    auto *filtro = new FiltroMenuRuote(superficie, etichette);
    superficie->installEventFilter(filtro);
    for (QWidget *w : etichette)
        w->installEventFilter(filtro);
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
