#include "frmimportasist.h"

#include <controls/vqbuttons_h.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

frmImportaSist::frmImportaSist(QWidget *parent)
    : DialogoModale(parent)
{
    setWindowTitle(QStringLiteral("Importa sistema da file di testo / appunti"));
    setObjectName(QStringLiteral("frmImportaSist"));
    auto *g = new QGridLayout(this);
    auto *l0 = new QLabel(
        QStringLiteral("Indicare il numero di caratteri iniziali da saltare in ogni riga del file origine."), this);
    l0->setWordWrap(true);
    g->addWidget(l0, 0, 0);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int i = 0; i <= 20; ++i)
        Combo1->addItem(QString::number(i));
    g->addWidget(Combo1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Selezionare il file di origine"), this), 1, 0);
    Command1 = new vqButtons_H(QStringLiteral("File..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    g->addWidget(Command1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Incolla dagli appunti"), this), 2, 0);
    Command2 = new vqButtons_H(QStringLiteral("Incolla"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    g->addWidget(Command2, 2, 1);
    CmdAnnulla = new vqButtons_H(modLanguage::TestoLingua(QStringLiteral("annulla"), QStringLiteral("operazioni")), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    g->addWidget(CmdAnnulla, 3, 1);
    for (auto *b : {Command1, Command2, CmdAnnulla})
        b->setMinimumSize(110, 32);
    connect(Command1, &vqButtons_H::Click, this, [this] {
        QString file;
        const QString filtro = modLanguage::TestoLingua(QStringLiteral("filetesto"), QStringLiteral("filtrifiles"))
                               + QLatin1Char('|')
                               + modLanguage::TestoLingua(QStringLiteral("tuttiifiles"), QStringLiteral("filtrifiles"));
        if (!modCvDialog::DialogoApri(file, filtro,
                                      modLanguage::TestoLingua(QStringLiteral("selfile"), QStringLiteral("dialog")),
                                      QStringLiteral("*.txt"), this))
            return;
        nfiletxt = file;
        scelta = 1;
        conferma();
    });
    connect(Command2, &vqButtons_H::Click, this, [this] {
        scelta = 2;
        conferma();
    });
    connect(CmdAnnulla, &vqButtons_H::Click, this, [this] {
        scelta = 0;
        annulla();
    });
    resize(480, 180);
}
