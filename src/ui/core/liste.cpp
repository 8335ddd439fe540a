#include "liste.h"

#include <core/nomi.h>

#include <QComboBox>
#include <QListWidget>

namespace Principale {

void RiempiListaRuote(QComboBox &lista, int quanti)
{
    lista.addItems(VociRuote(quanti));
    lista.setCurrentIndex(0);
}

void RiempiListaRuote(QListWidget &lista, int quanti)
{
    lista.addItems(VociRuote(quanti));
    lista.setCurrentRow(0);
}

void RiempiListaSorti(int gioco, int massimo, QComboBox &lista)
{
    const VociLista v = VociSorti(gioco, massimo);
    lista.clear();
    lista.addItems(v.voci);
    lista.setCurrentIndex(v.selezionata);
}

int SorteScelta(int gioco, const QComboBox &lista)
{
    return gioco == 0 ? lista.currentIndex() + 1 : lista.currentText().toInt();
}

void RiempiListaSorti(int gioco, int massimo, QListWidget &lista)
{
    const VociLista v = VociSorti(gioco, massimo);
    lista.clear();
    lista.addItems(v.voci);
    lista.setCurrentRow(v.selezionata);
}

void RiempiListaPosizioni(int gioco, QListWidget &lista, int principali, int bonus, int extra)
{
    const VociPosizioni v = VociPosizioniGioco(gioco, principali, bonus, extra);
    lista.clear();
    lista.setSelectionMode(QAbstractItemView::MultiSelection);
    lista.addItems(v.voci);
    for (int i = 0; i < lista.count() && i < v.selezionate.size(); ++i)
        lista.item(i)->setSelected(v.selezionate[i]);
    lista.scrollToTop();
}

bool ControllaPosizioniExtra(const QListWidget &lista, int gioco)
{
    QList<bool> sel;
    for (int i = 0; i < lista.count(); ++i)
        sel << lista.item(i)->isSelected();
    return ControllaPosizioniExtra(sel, gioco);
}

} // namespace Principale
