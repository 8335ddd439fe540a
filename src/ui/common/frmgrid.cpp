#include "frmgrid.h"

#include "risorse.h"

#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/serviziui.h>
#include <platform/twips.h>

#include <QEvent>
#include <QMdiSubWindow>
#include <QPushButton>

frmgrid::frmgrid(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmgrid"));
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    CmdTabella = new QPushButton(QStringLiteral("Tabella"), this);
    CmdTabella->setObjectName(QStringLiteral("CmdTabella"));
    CmdTabella->setIcon(Risorse::icona(2413));
    CmdTabella->installEventFilter(this);
    connect(CmdTabella, &QPushButton::clicked, this, &frmgrid::cmdTabellaClick);
    connect(grid, &FlexGrid::MouseDown, this, &frmgrid::gridMouseDown);
    resize(640, 420);
    layout();
}

void frmgrid::setDimensions(int l, int h)
{
    m_larghezza = l;
    m_altezza = h;
}

void frmgrid::applicaDimensioni()
{
    if (m_applicando || m_larghezza <= 0 || m_altezza <= 0 || WindowState() != 0)
        return;
    m_applicando = true;
    if (Width() != m_larghezza)
        setWidth(m_larghezza);
    if (Height() != m_altezza)
        setHeight(m_altezza);
    m_applicando = false;
}

void frmgrid::layout()
{
    const int margin = 4;
    const QSize b = CmdTabella->sizeHint();
    const int bw = CmdTabella->isHidden() ? 0 : b.width() + 2 * margin;
    grid->setGeometry(0, 0, std::max(0, width() - bw), height());
    CmdTabella->setGeometry(width() - b.width() - margin, height() - b.height() - margin,
                            b.width(), b.height());
}

bool frmgrid::eventFilter(QObject *watched, QEvent *event)
{
    // A caller may hide the button: the grid then takes the whole width.
    if (watched == CmdTabella && (event->type() == QEvent::HideToParent
                                  || event->type() == QEvent::ShowToParent))
        layout();
    return FinestraFiglia::eventFilter(watched, event);
}

void frmgrid::resizeEvent(QResizeEvent *event)
{
    FinestraFiglia::resizeEvent(event);
    layout();
    applicaDimensioni();
}

void frmgrid::showEvent(QShowEvent *event)
{
    FinestraFiglia::showEvent(event);
    if (!m_posizionata) {
        // Load: the top-left corner of the main window's client area, at the kept size.
        m_posizionata = true;
        applicaDimensioni();
        cornice()->move(0, 0);
    }
    layout();
}

void frmgrid::cmdTabellaClick()
{
    if (grid->Tag().isEmpty())
        return;
    ServiziUi::ImpostaControlloMenu(grid);
    ServiziUi::mostraMenuTabella(CmdTabella->mapToGlobal(QPoint(0, CmdTabella->height())));
}

void frmgrid::gridMouseDown(int button, int /*shift*/, double x, double y)
{
    const int r = grid->MouseRow();
    const int c = grid->MouseCol();
    if (button == 2) {
        if (r >= grid->FixedRows() && ServiziUi::menuTabellaAbilitato()) {
            ServiziUi::ImpostaControlloMenu(nullptr);
            ServiziUi::mostraMenuTabella(grid->mapToGlobal(
                QPoint(Twips::toPixelsX(x), Twips::toPixelsY(y))));
        }
        return;
    }
    if (button != 1 || r < 0 || c < 0 || r >= grid->FixedRows())
        return;
    using O = GridSnapshot::Ordine;
    O ordine;
    if (grid->FixedRows() == 2) {
        if (r != 1)
            return;
        ordine = m_discendente ? O::NumericoDecrescente : O::NumericoCrescente;
    } else {
        ordine = m_discendente ? O::GenericoDecrescente : O::GenericoCrescente;
    }
    grid->sortDataRows(c, ordine);
    Principale::FrecciaOrdinamento(*grid, r, c, !m_discendente);
    m_discendente = !m_discendente;
}
