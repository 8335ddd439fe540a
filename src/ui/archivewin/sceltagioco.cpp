#include "sceltagioco.h"

#include <common/frmsistop.h>
#include <core/nomi.h>

#include <QComboBox>
#include <QLabel>

namespace SceltaGioco {

QStringList nomiGiochi()
{
    QStringList v;
    for (int g = 0; g <= 7; ++g)
        v << Principale::NomeGioco(g);
    return v;
}

int scegli(QWidget *owner, const QString &titolo, const QString &spiegazione, const QStringList &voci,
           const QString &paginaAiuto)
{
    frmSistOp d(owner);
    d.setObjectName(QStringLiteral("frmSistOp"));
    d.paginahelp = paginaAiuto;
    d.setWindowTitle(titolo);
    d.Label1->setText(spiegazione);
    d.Combo1->addItems(voci);
    d.Combo1->setCurrentIndex(0);
    d.exec();
    return d.risposta ? d.Combo1->currentIndex() : -1;
}

} // namespace SceltaGioco
