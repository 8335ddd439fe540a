#include "finestrestatistiche.h"

#include <stats/tables/strumentitabelle.h>

#include <platform/finestrafiglia.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>

#include <QDrag>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace FinestreStatistiche {

namespace {

// Watches a window's surfaces and captions for the right click that opens the wheel menu.
// The captions are the given ones, or with ogniEtichetta every label lying on a surface.
class FiltroMenuRuote : public QObject
{
public:
    FiltroMenuRuote(QObject *padre, std::vector<QWidget *> superfici, std::vector<QWidget *> etichette,
                    bool ogniEtichetta)
        : QObject(padre), m_superfici(std::move(superfici)), m_etichette(std::move(etichette)),
          m_ogniEtichetta(ogniEtichetta)
    {
    }

    bool eventFilter(QObject *oggetto, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::RightButton || !sulFondo(oggetto, e->position().toPoint()))
            return false;
        ServiziUi::mostraMenuRuote(e->globalPosition().toPoint());
        return true;
    }

private:
    static bool tra(const std::vector<QWidget *> &elenco, QObject *o)
    {
        return std::find(elenco.begin(), elenco.end(), o) != elenco.end();
    }

    bool sulFondo(QObject *oggetto, const QPoint &pos) const
    {
        if (tra(m_etichette, oggetto))
            return true;
        if (!tra(m_superfici, oggetto))
            return false;
        QWidget *sotto = static_cast<QWidget *>(oggetto)->childAt(pos);
        return !sotto || (m_ogniEtichetta && qobject_cast<QLabel *>(sotto));
    }

    std::vector<QWidget *> m_superfici, m_etichette;
    bool m_ogniEtichetta;
};

// Runs an action each time the watched window becomes the active one: as a top-level window
// when the application activates it, as the content of an MDI child window when the area
// activates that child (Qt tells only top-level windows of an activation change).
class FiltroAttivazione : public QObject
{
public:
    FiltroAttivazione(QWidget *finestra, std::function<void()> azione)
        : QObject(finestra), m_finestra(finestra), m_azione(std::move(azione))
    {
        seguiCornice();
    }

    bool eventFilter(QObject *oggetto, QEvent *event) override
    {
        if (oggetto != m_finestra)
            return false;
        if (event->type() == QEvent::ParentChange)
            seguiCornice();
        else if (event->type() == QEvent::ActivationChange && m_finestra->isWindow() && m_finestra->isActiveWindow())
            m_azione();
        return false;
    }

private:
    // Follows the MDI child window holding the watched one, once per child window.
    void seguiCornice()
    {
        auto *cornice = qobject_cast<QMdiSubWindow *>(m_finestra->parentWidget());
        if (cornice == m_cornice)
            return;
        QObject::disconnect(m_collegamento);
        m_cornice = cornice;
        if (cornice)
            m_collegamento = connect(cornice, &QMdiSubWindow::aboutToActivate, this, [this] { m_azione(); });
    }

    QWidget *m_finestra;
    std::function<void()> m_azione;
    QPointer<QMdiSubWindow> m_cornice;
    QMetaObject::Connection m_collegamento;
};

void installaMenuRuote(QObject *padre, const std::vector<QWidget *> &superfici,
                       const std::vector<QWidget *> &etichette, bool ogniEtichetta)
{
    auto *filtro = new FiltroMenuRuote(padre, superfici, etichette, ogniEtichetta);
    for (QWidget *w : superfici)
        w->installEventFilter(filtro);
    for (QWidget *w : etichette)
        w->installEventFilter(filtro);
}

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

void barraAllAttivazione(QWidget *finestra, std::function<int()> gioco)
{
    finestra->installEventFilter(new FiltroAttivazione(finestra, [gioco = std::move(gioco)] {
        if (const int g = gioco(); g >= 0)
            mostraBarra(g);
    }));
}

void OrdinaIntestazione(FlexGrid &grid, int colonna, bool discendente, int rigaFreccia)
{
    if (colonna < 0 || colonna >= grid.Cols())
        return;
    const QString campione = grid.Rows() > 2 ? grid.TextMatrix(2, colonna) : QString();
    bool numero = false;
    (void)campione.toDouble(&numero);
    numero = numero && !campione.contains(QLatin1Char('.'));
    using O = GridSnapshot::Ordine;
    StrumentiTabelle::OrdinaConFreccia(grid, rigaFreccia, colonna, discendente,
                                       numero ? O::NumericoCrescente : O::TestoCrescente,
                                       numero ? O::NumericoDecrescente : O::TestoDecrescente);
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
    installaMenuRuote(superficie, {superficie}, etichette, false);
}

void menuRuoteSulFondo(QWidget *finestra, const std::vector<QWidget *> &superfici)
{
    installaMenuRuote(finestra, superfici, {}, true);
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
