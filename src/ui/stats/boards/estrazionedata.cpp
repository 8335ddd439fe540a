#include "estrazionedata.h"

#include <archives/cl_archivio.h>
#include <archivewin/archivio2.h>
#include <common/frmmonth.h>
#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <platform/vbnumerics.h>

#include <QComboBox>

#include <algorithm>

int ChiediEstrazioneData(QWidget *padre, const cl_archivio &a, int estrazioneMostrata, const QDate &datavai,
                         const QString &paginaAiuto)
{
    QDate richiesta = datavai;
    if (!richiesta.isValid()) {
        frmmonth f(padre);
        f.paginahelp = paginaAiuto;
        const QDate attuale = Vb::toDate(a.getData(std::max(1, estrazioneMostrata)));
        f.Combo1->setCurrentIndex(std::max(0, attuale.year() - 1871));
        f.setValue(attuale);
        f.scrividata();
        f.exec();
        if (!f.risposta)
            return 0;
        richiesta = f.Value();
    }
    const int e = archivio2::trovaData(a, richiesta);
    if (e < 1)
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       QStringLiteral("Estrazione non trovata.\r\nVerificare che la data indicata rientri nei "
                                      "limiti temporali dell'archivio storico."),
                       Avvisi::Icona::Informazione, paginaAiuto);
    return std::max(e, 0);
}
