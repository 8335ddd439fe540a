// Number and formation selector.
#include "frmselnum.h"

#include "ctlnumsel.h"
#include "listaspunte.h"
#include "risorse.h"

#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/stringtable.h>
#include <platform/twips.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmSelNum::frmSelNum(QWidget *parent)
    : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Selettore Formazioni"));
    auto *g = new QGridLayout(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(36, 36);
    Image1->setAlignment(Qt::AlignCenter);
    Check1 = new QCheckBox(QStringLiteral("Aggiungi a formazioni esistenti"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->hide();
    auto *alto = new QHBoxLayout;
    alto->addWidget(Image1);
    alto->addWidget(Check1);
    alto->addStretch(1);
    g->addLayout(alto, 0, 0, 1, 2);

    ctlNumSel1 = new ctlNumSel(this);
    ctlNumSel1->setObjectName(QStringLiteral("ctlNumSel1"));
    g->addWidget(ctlNumSel1, 1, 0, Qt::AlignTop);

    auto *destra = new QVBoxLayout;
    List1 = new ListaSpunte(this);
    List1->setObjectName(QStringLiteral("List1"));
    for (int w = 1; w <= 11; ++w)
        List1->AddItem(Principale::NomeRuota(w));
    List1->setFixedWidth(Twips::toPixelsX(1700));
    destra->addWidget(List1);
    chkjolly = new QCheckBox(QStringLiteral("Numero jolly"), this);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    chkjolly->hide();
    destra->addWidget(chkjolly);
    destra->addStretch(1);
    g->addLayout(destra, 1, 1);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    const PulsantiOkAnnulla okAnnulla = aggiungiOkAnnulla(pulsanti);
    CmdOk = okAnnulla.ok;
    CmdAnnulla = okAnnulla.annulla;
    g->addLayout(pulsanti, 2, 0, 1, 2);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(CmdOk, &vqButtons_H::Click, this, &frmSelNum::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmSelNum::annulla);
    setGioco(0);
}

void frmSelNum::setGioco(int gioco)
{
    m_gioco = gioco;
    ctlNumSel1->setGioco(gioco);
    List1->setVisible(gioco == 0);
    chkjolly->setVisible(gioco != 0);
}

bool frmSelNum::setNum(const QString &nums)
{
    return ctlNumSel1->aggiungiFormazioni(nums);
}

QString frmSelNum::getNumStr() const
{
    return ctlNumSel1->getStrNums();
}

namespace Principale {

bool ScegliNumeri(QString &testo, bool mostraAggiungi, int gioco, QWidget *owner)
{
    frmSelNum f(owner);
    if (gioco >= 2 && gioco <= 7) {
        f.setWindowTitle(f.windowTitle() + QStringLiteral(" - ")
                         + StringTable::testo(1000 + gioco).value_or(NomeGioco(gioco)));
        f.Image1->setPixmap(Risorse::immagine(3500 + gioco));
    } else {
        f.Image1->setPixmap(Risorse::immagine(3500));
    }
    f.Check1->setVisible(mostraAggiungi);
    f.setGioco(gioco);
    if (!f.setNum(testo))
        return false;
    f.exec();
    if (!f.risposta)
        return false;
    testo = f.getNumStr();
    if (mostraAggiungi && f.Check1->isChecked())
        testo += QLatin1Char(';');
    return true;
}

} // namespace Principale
