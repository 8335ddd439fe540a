// Wheel dialog.
#include "frmselruote.h"

#include "selezruote.h"

#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <platform/twips.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

frmSelRuote::frmSelRuote(QWidget *parent)
    : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Selezione Ruote"));
    auto *v = new QVBoxLayout(this);
    SelezRuote1 = new SelezRuote(this);
    SelezRuote1->setObjectName(QStringLiteral("SelezRuote1"));
    v->addWidget(SelezRuote1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    CmdOk = new vqButtons_H(QStringLiteral("Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setPictureId(2406);
    CmdAnnulla = new vqButtons_H(
        modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    for (vqButtons_H *b : {CmdOk, CmdAnnulla}) {
        b->setFixedSize(Twips::toPixelsX(1395), Twips::toPixelsY(615));
        pulsanti->addWidget(b);
    }
    v->addLayout(pulsanti);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(CmdOk, &vqButtons_H::Click, this, &frmSelRuote::ok);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmSelRuote::annulla);
}

void frmSelRuote::ok()
{
    if (SelezRuote1->SelCount() == 0) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       QStringLiteral("Effettuare la selezione prima di premere 'Ok'."),
                       Avvisi::Icona::Errore);
        return;
    }
    conferma();
}
