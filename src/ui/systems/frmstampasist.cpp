#include "frmstampasist.h"

#include <controls/vqbuttons_h.h>

#include <QCheckBox>
#include <QVBoxLayout>

frmstampa::frmstampa(QWidget *parent)
    : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Stampe Sistemi"));
    setObjectName(QStringLiteral("frmstampa"));
    paginahelp = QStringLiteral("guida-in-linea-cerulvane/sistemi/stampe-sistemi-164");
    auto *l = new QVBoxLayout(this);
    Check3 = new QCheckBox(QStringLiteral("Stampa più colonne per foglio"), this);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check3->setChecked(true);
    l->addWidget(Check3);
    auto *riga = new QHBoxLayout;
    CmdStampa = new vqButtons_H(QStringLiteral("Stampa il tabulato"), this);
    CmdStampa->setObjectName(QStringLiteral("CmdStampa(3)"));
    CmdStampa->setToolTip(QStringLiteral("Avvia la stampa del tabulato"));
    CmdStampa->setPictureId(2400);
    CmdAnnulla = new vqButtons_H(QStringLiteral("Esci"), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setToolTip(QStringLiteral("Chiude la finestra di stampa sistemi"));
    for (auto *b : {CmdStampa, CmdAnnulla}) {
        b->setMinimumSize(150, 36);
        riga->addWidget(b);
    }
    l->addLayout(riga);
    connect(CmdStampa, &vqButtons_H::Click, this, [this] {
        esito = 3;
        conferma();
    });
    connect(CmdAnnulla, &vqButtons_H::Click, this, [this] {
        esito = 0;
        annulla();
    });
}
