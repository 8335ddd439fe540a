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
    const PulsantiOkAnnulla okAnnulla = aggiungiOkAnnulla(pulsanti);
    CmdOk = okAnnulla.ok;
    CmdAnnulla = okAnnulla.annulla;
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
