#include "grigliagiocate.h"

#include <platform/flexgrid.h>
#include <stats/tables/strumentitabelle.h>

#include <QAbstractButton>

namespace GrigliaGiocate {

void Mostra(FlexGrid &grid, const GridSnapshot &tabella, const QList<int> &larghezze)
{
    grid.setSnapshot(tabella);
    for (int c = 0; c < tabella.cols(); ++c) {
        grid.setColAlignment(c, 4);
        if (c < larghezze.size() && larghezze[c] > 0)
            grid.setColWidth(c, larghezze[c]);
    }
}

void CollegaMenuTabella(FlexGrid &grid, QWidget *pulsante)
{
    if (auto *b = qobject_cast<QAbstractButton *>(pulsante))
        QObject::connect(b, &QAbstractButton::clicked, &grid, [&grid, pulsante] {
            StrumentiTabelle::MenuTabellaSotto(grid, pulsante);
        });
    QObject::connect(&grid, &FlexGrid::MouseDown, &grid, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });
}

} // namespace GrigliaGiocate
