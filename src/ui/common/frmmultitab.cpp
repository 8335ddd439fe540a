#include "frmmultitab.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <core/stringtable.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/serviziui.h>
#include <platform/twips.h>

#include <QCloseEvent>
#include <QLabel>
#include <QTabBar>

frmMultiTab::frmMultiTab(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmMultiTab"));
    ts1 = new QTabBar(this);
    ts1->setObjectName(QStringLiteral("ts1"));
    ts1->setExpanding(false);
    ts1->setDrawBase(true);
    ts1->addTab(QString());
    connect(ts1, &QTabBar::currentChanged, this, &frmMultiTab::mostraScheda);
    ts1->installEventFilter(this);
    nuovaGriglia(0)->setVisible(true);
    resize(Twips::toPixelsX(12000), Twips::toPixelsY(8000));
}

FlexGrid *frmMultiTab::nuovaGriglia(int k)
{
    auto *g = new FlexGrid(this);
    g->setObjectName(QStringLiteral("grid%1").arg(k));
    g->setVisible(false);
    connect(g, &FlexGrid::MouseDown, this, [this, g](int b, int, double x, double y) {
        mouseDown(g, b, g->mapToGlobal(QPoint(Twips::toPixelsX(x), Twips::toPixelsY(y))));
    });
    connect(g, &FlexGrid::DblClick, this, [this, g] { doppioClick(g); });
    m_grid.append(g);
    layout();
    return g;
}

void frmMultiTab::setTabs(int nrotabs, const QStringList &titoli)
{
    while (ts1->count() < nrotabs)
        ts1->addTab(QString());
    for (int k = 1; k <= std::min<int>(nrotabs, int(titoli.size())); ++k)
        ts1->setTabText(k - 1, titoli[k - 1]);
    while (gridCount() < nrotabs)
        nuovaGriglia(gridCount());
    carica();
}

void frmMultiTab::Print(const QString &testo)
{
    if (!m_testo) {
        m_testo = new QLabel(this);
        m_testo->setObjectName(QStringLiteral("contenitore"));
    }
    m_testo->setText(testo);
    m_testo->adjustSize();
    m_testo->show();
    layout();
}

void frmMultiTab::mostraScheda(int index)
{
    for (int k = 0; k < gridCount(); ++k)
        m_grid[k]->setVisible(k == index);
}

void frmMultiTab::layout()
{
    int top = 0;
    if (m_testo && m_testo->isVisibleTo(this)) {
        m_testo->move(Twips::toPixelsX(100), Twips::toPixelsY(100));
        top = m_testo->geometry().bottom() + 4;
    }
    if (!ts1->isHidden()) {
        ts1->setGeometry(0, top, width(), ts1->sizeHint().height());
        top += ts1->height();
    }
    for (FlexGrid *g : std::as_const(m_grid))
        g->setGeometry(0, top, width(), std::max(0, height() - top));
}

bool frmMultiTab::eventFilter(QObject *watched, QEvent *event)
{
    // The caller may hide the tab strip (one-grid use): the grids take its place.
    if (watched == ts1 && (event->type() == QEvent::HideToParent
                           || event->type() == QEvent::ShowToParent))
        layout();
    return FinestraFiglia::eventFilter(watched, event);
}

void frmMultiTab::resizeEvent(QResizeEvent *event)
{
    FinestraFiglia::resizeEvent(event);
    layout();
}

void frmMultiTab::showEvent(QShowEvent *event)
{
    FinestraFiglia::showEvent(event);
    layout();
    if (!m_centrata) {
        m_centrata = true;
        centra();
    }
}

void frmMultiTab::closeEvent(QCloseEvent *event)
{
    if (executing) {
        const QString testo = StringTable::testo(1593).value_or(
            modLanguage::TestoLingua(QStringLiteral("chiusuranegata"), QStringLiteral("risultati")));
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                       testo, Avvisi::Icona::Avvertenza);
        event->ignore();
        return;
    }
    FinestraFiglia::closeEvent(event);
}

void frmMultiTab::ordina(FlexGrid *g, int riga, int colonna, bool numerico)
{
    using O = GridSnapshot::Ordine;
    const O ordine = numerico ? (m_discendente ? O::NumericoDecrescente : O::NumericoCrescente)
                              : (m_discendente ? O::GenericoDecrescente : O::GenericoCrescente);
    g->sortDataRows(colonna, ordine);
    Principale::FrecciaOrdinamento(*g, riga, colonna, !m_discendente);
    m_discendente = !m_discendente;
}

void frmMultiTab::mouseDown(FlexGrid *g, int button, const QPoint &globalPos)
{
    const int r = g->MouseRow();
    const int c = g->MouseCol();
    if (button == 2) {
        if (ServiziUi::menuTabellaAbilitato()) {
            ServiziUi::ImpostaControlloMenu(nullptr);
            ServiziUi::mostraMenuTabella(globalPos);
        }
        return;
    }
    if (button == 1 && Tag == QLatin1String("accpos") && g == grid(0) && r == 1 && c >= 0)
        ordina(g, 1, c, true);
}

void frmMultiTab::doppioClick(FlexGrid *g)
{
    const int r = g->MouseRow();
    const int c = g->MouseCol();
    if (r < 0 || c < 0)
        return;
    if (Tag == QLatin1String("TU")) {
        if (r < g->FixedRows())
            return;
        bool formazione = false;
        for (int h = 0; h < g->FixedRows(); ++h)
            formazione = formazione || g->TextMatrix(h, c) == QLatin1String("Formazione");
        if (formazione && ServiziUi::gestori().apriRicerca)
            ServiziUi::gestori().apriRicerca(gioco, g->TextMatrix(r, c));
        return;
    }
    if (Tag != QLatin1String("accpos") && r < g->FixedRows())
        ordina(g, r, c, false);
}
