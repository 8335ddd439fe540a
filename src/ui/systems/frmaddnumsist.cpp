#include "frmaddnumsist.h"

#include <controls/vqbuttons_h.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

frmaddnumsist::frmaddnumsist(QWidget *parent)
    : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Aggiunta numero"));
    setObjectName(QStringLiteral("frmaddnumsist"));
    auto *l = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral(
        "Indicare il nuovo numero da aggiungere ad ogni formazione dello sviluppo. Sono possibili tutti i numeri non "
        "ancora presenti nel sistema. Selezionando 'casuale' verrà introdotto un numero a caso tra 1 e 90 oppure un "
        "numero già incluso tra quelli del sistema se si seleziona l'opzione relativa."), this);
    Label1->setWordWrap(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    l->addWidget(Label1);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    l->addWidget(Combo1);
    Check1 = new QCheckBox(QStringLiteral("Incluso tra i numeri del sistema"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    l->addWidget(Check1);
    Frame1 = new QGroupBox(QStringLiteral("Formazioni cui aggiungere il numero"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(Frame1);
    Option1[0] = new QRadioButton(QStringLiteral("Tutte"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("Solo formazioni con numero di numeri <"), Frame1);
    Option1[0]->setObjectName(QStringLiteral("Option1(0)"));
    Option1[1]->setObjectName(QStringLiteral("Option1(1)"));
    Option1[0]->setChecked(true);
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    g->addWidget(Option1[0], 0, 0);
    g->addWidget(Option1[1], 1, 0);
    g->addWidget(Combo2, 1, 1);
    l->addWidget(Frame1);
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    const auto p = aggiungiOkAnnulla(riga);
    CmdOk = p.ok;
    CmdAnnulla = p.annulla;
    connect(CmdOk, &vqButtons_H::Click, this, &frmaddnumsist::conferma);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &frmaddnumsist::annulla);
    l->addLayout(riga);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmaddnumsist::aggiornaStati);
    connect(Option1[0], &QRadioButton::toggled, this, &frmaddnumsist::aggiornaStati);
    resize(520, 320);
}

void frmaddnumsist::aggiornaStati()
{
    Check1->setEnabled(Combo1->currentIndex() == 0);
    Combo2->setEnabled(Option1[1]->isChecked() && Option1[1]->isEnabled());
}
