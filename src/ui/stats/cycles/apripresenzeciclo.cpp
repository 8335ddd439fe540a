#include "apripresenzeciclo.h"

#include "ciclo.h"
#include "frmfrerec.h"

#include <stats/finestrestatistiche.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

frmFreRec *ApriPresenzeUltimiCicli(QMdiArea *area, int gioco)
{
    auto *f = new frmFreRec;
    f->impostaGioco(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    f->elabora();
    return f;
}

ciclo *ApriCerchio(QMdiArea *area, int gioco)
{
    auto *f = new ciclo(gioco);
    FinestreStatistiche::mostraInArea(area, f);
    return f;
}

ciclo *ApriCerchioEstrazione(QMdiArea *area, int estrazione, int ruota)
{
    ciclo *f = ApriCerchio(area, 0);
    f->UpDown1->blockSignals(true);
    f->UpDown1->setValue(estrazione);
    f->UpDown1->blockSignals(false);
    f->Combo1->setCurrentIndex(std::clamp(ruota, 1, 11) - 1);
    f->tracciaEstr();
    return f;
}

ciclo *ApriCerchioNumeri(QMdiArea *area, int gioco, const QString &numeri)
{
    ciclo *f = ApriCerchio(area, gioco);
    f->Option1[0]->setChecked(true);
    f->Text1->setText(numeri);
    f->doTracciaNumeri();
    return f;
}
