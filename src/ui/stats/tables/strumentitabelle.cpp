#include "strumentitabelle.h"

#include <common/listaspunte.h>
#include <common/risorse.h>
#include <common/tabesp.h>
#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/serviziui.h>
#include <core/regolefinestre.h>

#include <QAction>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <numeric>
#include <vector>

namespace StrumentiTabelle {

bool ScegliPosizioni(QWidget *padre, const QString &titolo, const QString &etichetta, int gioco,
                     int ne, int nb, int nx, const QString &paginahelp, QList<bool> &posizioni)
{
    tabesp d(padre);
    d.setWindowTitle(titolo);
    d.Label1->setText(etichetta);
    d.CmdEsporta->setCaption(QStringLiteral("Ok"));
    d.paginahelp = paginahelp;
    const Principale::VociPosizioni v = Principale::VociPosizioniGioco(gioco, ne, nb, nx);
    for (int i = 0; i < v.voci.size(); ++i) {
        d.List1->AddItem(v.voci[i]);
        d.List1->setSelected(i, i + 1 < posizioni.size() && posizioni[i + 1]);
    }
    for (;;) {
        d.exec();
        if (!d.risposta)
            return false;
        QList<bool> sel;
        for (int i = 0; i < d.List1->ListCount(); ++i)
            sel << d.List1->Selected(i);
        if (!Principale::ControllaPosizioniExtra(sel, gioco))
            continue;
        for (int i = 1; i < posizioni.size() && i - 1 < sel.size(); ++i)
            posizioni[i] = sel[i - 1];
        return true;
    }
}

int ContaPosizioni(const QList<bool> &posizioni)
{
    int n = 0;
    for (int i = 1; i < posizioni.size(); ++i)
        n += posizioni[i] ? 1 : 0;
    return n;
}

void MenuTabellaSotto(FlexGrid &grid, QWidget *pulsante)
{
    grid.setFocus();
    ServiziUi::ImpostaControlloMenu(&grid);
    if (pulsante)
        ServiziUi::mostraMenuTabella(pulsante->mapToGlobal(QPoint(0, pulsante->height())));
}

void MenuTabellaAlMouse()
{
    if (!ServiziUi::menuTabellaAbilitato())
        return;
    ServiziUi::ImpostaControlloMenu(nullptr);
    ServiziUi::mostraMenuTabella(QCursor::pos());
}

void OrdinaConFreccia(FlexGrid &grid, int rigaTitoli, int colonna, bool discendente,
                      GridSnapshot::Ordine crescente, GridSnapshot::Ordine decrescente)
{
    grid.setVisible(false);
    grid.sortDataRows(colonna, discendente ? decrescente : crescente);
    Principale::FrecciaOrdinamento(grid, rigaTitoli, colonna, !discendente);
    MostraInizio(grid);
}

void OrdinaColonna(FlexGrid &grid, int colonna, bool discendente)
{
    if (grid.Rows() < 2 || colonna < 0 || colonna >= grid.Cols())
        return;
    const QString campione = grid.TextMatrix(grid.Rows() > 2 ? 2 : 1, colonna);
    bool numero = false;
    (void)campione.toDouble(&numero);
    numero = numero && !campione.contains(QLatin1Char('.'));
    using O = GridSnapshot::Ordine;
    OrdinaConFreccia(grid, 0, colonna, discendente, numero ? O::NumericoCrescente : O::TestoCrescente,
                     numero ? O::NumericoDecrescente : O::TestoDecrescente);
}

namespace {

// Rows prima..ultima of a column's texts, or nothing when the range holds under two rows.
QStringList testiColonna(const FlexGrid &grid, int colonna, int &prima, int &ultima)
{
    prima = std::max(prima, grid.FixedRows());
    ultima = std::min(ultima, grid.Rows() - 1);
    QStringList t;
    if (ultima <= prima || colonna < 0 || colonna >= grid.Cols())
        return t;
    for (int r = prima; r <= ultima; ++r)
        t << grid.TextMatrix(r, colonna);
    return t;
}

// Puts rows prima.. in the given order (offsets from prima), colours and bold with them.
void SpostaRighe(FlexGrid &grid, int prima, const QList<int> &ordine)
{
    const GridSnapshot prima0 = grid.snapshot();
    GridSnapshot nuova = prima0;
    for (int i = 0; i < ordine.size(); ++i) {
        const int da = prima + ordine[i];
        for (int c = 0; c < prima0.cols(); ++c) {
            nuova.setText(prima + i, c, prima0.text(da, c));
            nuova.setBackColor(prima + i, c, prima0.backColor(da, c));
            nuova.setForeColor(prima + i, c, prima0.foreColor(da, c));
            nuova.setBold(prima + i, c, prima0.bold(da, c));
        }
    }
    grid.setSnapshot(nuova);
}

} // namespace

void OrdinaPerData(FlexGrid &grid, int colonna, int prima, int ultima, bool crescente)
{
    const QStringList date = testiColonna(grid, colonna, prima, ultima);
    if (!date.isEmpty())
        SpostaRighe(grid, prima, RegoleFinestre::ordinePerData(date, crescente));
}

void OrdinaPerValore(FlexGrid &grid, int colonna, bool discendente, const std::function<double(const QString &)> &valore)
{
    int prima = 0, ultima = grid.Rows() - 1;
    const QStringList testi = testiColonna(grid, colonna, prima, ultima);
    if (testi.isEmpty())
        return;
    std::vector<double> v;
    for (const QString &t : testi)
        v.push_back(valore(t));
    QList<int> ordine(testi.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const double x = v[std::size_t(a)], y = v[std::size_t(b)];
        return discendente ? x > y : x < y;
    });
    grid.setVisible(false);
    SpostaRighe(grid, prima, ordine);
    Principale::FrecciaOrdinamento(grid, 0, colonna, !discendente);
    MostraInizio(grid);
}

void OrdinaPerEstrazione(FlexGrid &grid, int colonna, bool discendente)
{
    // "[7327]  06.06.2026": the number between the brackets; "-" and any other text read 0.
    OrdinaPerValore(grid, colonna, discendente, [](const QString &t) {
        return t.startsWith(QLatin1Char('[')) ? t.mid(1, t.indexOf(QLatin1Char(']')) - 1).toInt() : 0;
    });
}

vqButtons_H *PulsanteTabella(QWidget *padre)
{
    auto *b = new vqButtons_H(QStringLiteral("Tabella"), padre);
    b->setObjectName(QStringLiteral("CmdTabella"));
    b->setPicture(Risorse::icona(2413));
    b->setEnabled(false);
    return b;
}

vqButtons_H *PulsanteElabora(QWidget *padre)
{
    auto *b = new vqButtons_H(QStringLiteral("Elabora"), padre);
    b->setObjectName(QStringLiteral("CmdElabora"));
    b->setPicture(Risorse::icona(2412));
    return b;
}

QToolBar *BarraTabellaElabora(QWidget *padre)
{
    auto *barra = new QToolBar(padre);
    barra->setObjectName(QStringLiteral("Toolbar1"));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *tabella = barra->addAction(QStringLiteral("Tabella"));
    tabella->setObjectName(QStringLiteral("tabella"));
    tabella->setEnabled(false);
    barra->addAction(QStringLiteral("Elabora"))->setObjectName(QStringLiteral("elabora"));
    return barra;
}

QStatusBar *BarraStato(QWidget *padre)
{
    auto *barra = new QStatusBar(padre);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    barra->setSizeGripEnabled(false);
    return barra;
}

QLabel *PannelloStato(QStatusBar &barra, int allunga)
{
    auto *p = new QLabel(&barra);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    barra.addWidget(p, allunga);
    return p;
}

QLabel *CasellaDescrizione(QWidget *padre)
{
    auto *t = new QLabel(padre);
    t->setObjectName(QStringLiteral("Text1"));
    t->setFrameStyle(QFrame::Panel | QFrame::Raised);
    t->setLineWidth(1);
    t->setFont(QFont(QStringLiteral("Tahoma"), 9));
    t->setAlignment(Qt::AlignCenter);
    t->setWordWrap(true);
    t->setTextInteractionFlags(Qt::TextSelectableByMouse);
    t->setMinimumHeight(54);
    return t;
}

void MostraInizio(FlexGrid &grid)
{
    if (grid.Rows() > grid.FixedRows()) {
        grid.setRow(grid.FixedRows());
        grid.setCol(0);
    }
    grid.setVisible(true);
    grid.scrollToTop();
}

} // namespace StrumentiTabelle
