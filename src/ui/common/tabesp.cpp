// Check-box list dialog.
#include "tabesp.h"

#include "listaspunte.h"

#include <common/regoledialoghi.h>
#include <controls/vqbuttons_h.h>
#include <core/modlanguage.h>
#include <platform/twips.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

tabesp::tabesp(QWidget *parent)
    : DialogoModale(parent)
{
    resize(Twips::toPixelsX(5200), Twips::toPixelsY(6000));
    auto *v = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    v->addWidget(Label1);
    List1 = new ListaSpunte(this);
    List1->setObjectName(QStringLiteral("List1"));
    v->addWidget(List1, 1);

    auto *tutti = new QHBoxLayout;
    const QString testiTutti[2] = {
        modLanguage::TestoLingua(QStringLiteral("selezionatutti"), QStringLiteral("selettori")),
        modLanguage::TestoLingua(QStringLiteral("deselezionatutti"), QStringLiteral("selettori"))};
    for (int i = 0; i < 2; ++i) {
        auto *b = new vqButtons_H(testiTutti[i], this);
        b->setObjectName(QStringLiteral("CmdTutti(%1)").arg(i));
        b->hide();
        tutti->addWidget(b);
        CmdTutti[i] = b;
        connect(b, &vqButtons_H::Click, this, [this, i] {
            List1->selezionaTutti(i == 0);
            aggiornaConferma();
        });
    }
    tutti->addStretch(1);
    v->addLayout(tutti);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    CmdEsporta = new vqButtons_H(QStringLiteral("Ok"), this);
    CmdEsporta->setObjectName(QStringLiteral("CmdEsporta"));
    CmdEsporta->setPictureId(2406);
    CmdAnnulla = new vqButtons_H(
        modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    for (vqButtons_H *b : {CmdEsporta, CmdAnnulla}) {
        b->setFixedSize(Twips::toPixelsX(1395), Twips::toPixelsY(615));
        pulsanti->addWidget(b);
    }
    v->addLayout(pulsanti);

    connect(List1, &ListaSpunte::ItemCheck, this, [this] { aggiornaConferma(); });
    connect(CmdEsporta, &vqButtons_H::Click, this, &tabesp::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &tabesp::annulla);
}

void tabesp::aggiornaConferma()
{
    CmdEsporta->setEnabled(RegoleDialoghi::confermaAbilitata(windowTitle(), List1->SelCount(),
                                                             CmdEsporta->isEnabled()));
}

void tabesp::showEvent(QShowEvent *event)
{
    aggiornaConferma();
    DialogoModale::showEvent(event);
}
