#include "comanditabelle.h"

#include <archivewin/aprifinestrearchivio.h>
#include <common/frmsistop.h>
#include <core/modcvdialog.h>
#include <usertables/scambiotabelle.h>

#include <QComboBox>
#include <QLabel>

void EsportaTabelleUtente(QWidget *owner)
{
    InstallaFinestreArchivio();
    frmSistOp d(owner);
    d.setObjectName(QStringLiteral("frmSistOp"));
    d.paginahelp = QStringLiteral("guida-in-linea-cerulvane/statistiche/tabelle-utente-213");
    d.Combo1->addItems(ScambioTabelle::vociSet());
    d.Combo1->setCurrentIndex(4);
    d.Label1->setText(QStringLiteral("Selezionare il set di tabelle da cui si desidera esportare."));
    d.setWindowTitle(QStringLiteral("Esportazione tabelle"));
    d.exec();
    if (!d.risposta)
        return;
    const int voce = d.Combo1->currentIndex();
    d.hide();
    ScambioTabelle::esporta(voce);
}

void ImportaTabelleUtente(QWidget *owner)
{
    InstallaFinestreArchivio();
    QString file;
    if (!modCvDialog::DialogoApri(file, ScambioTabelle::filtroImporta(), QStringLiteral("Importa tabelle"),
                                  QStringLiteral("t90"), owner))
        return;
    ScambioTabelle::importa(file);
}
