#include "dialoghitabelleui.h"

#include <usertables/cl_tabelle.h>

#include <common/frminput.h>
#include <common/listaspunte.h>
#include <common/tabesp.h>
#include <controls/vqbuttons_h.h>
#include <core/modcvdialog.h>

#include <QApplication>
#include <QLabel>

using namespace Principale;

void InstallaDialoghiTabelle()
{
    DialoghiTabelle::Gestori g;
    g.inputTesto = [](const QString &iniziale, const QString &titolo, const QString &domanda, QString &risposta,
                      const QString &pagina) {
        return InputTesto(iniziale, titolo, domanda, risposta, pagina, QApplication::activeWindow());
    };
    g.domanda = [](const QString &titolo, const QString &testo) {
        return modMsgBox::MsgBoxPulsanti(QApplication::activeWindow(), titolo, testo, 32 + 4, QStringLiteral("Sì"),
                                         QStringLiteral("No"))
               == modMsgBox::Primo;
    };
    g.scegliVoci = [](const QString &titolo, const QString &etichetta, const QString &pulsante, const QStringList &voci,
                      const QString &pagina, QList<bool> &spunte) {
        tabesp d(QApplication::activeWindow());
        d.setWindowTitle(titolo);
        d.Label1->setText(etichetta);
        d.CmdEsporta->setCaption(pulsante);
        d.paginahelp = pagina;
        d.List1->setVisible(false);
        for (const QString &v : voci)
            d.List1->AddItem(v);
        d.List1->setVisible(true);
        d.exec();
        if (!d.risposta)
            return false;
        spunte.clear();
        for (int i = 0; i < d.List1->ListCount(); ++i)
            spunte << d.List1->Selected(i);
        return true;
    };
    g.salvaFile = [](QString &file, const QString &filtro, const QString &titolo, const QString &estensione) {
        return modCvDialog::DialogoSalva(file, filtro, titolo, estensione, QApplication::activeWindow(), true);
    };
    DialoghiTabelle::imposta(g);
}
