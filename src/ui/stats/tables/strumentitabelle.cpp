#include "strumentitabelle.h"

#include <common/listaspunte.h>
#include <common/tabesp.h>
#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/serviziui.h>

#include <QCursor>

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
