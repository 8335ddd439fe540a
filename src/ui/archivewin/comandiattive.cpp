#include "comandiattive.h"

#include "sceltagioco.h"

#include <archives/cl_archivio.h>
#include <archivewin/estrazioniattive.h>
#include <common/frmgrid.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>

namespace {

const QString kPaginaAttive = QStringLiteral("article/configuratore-estrazioni");

QString testoDialog(const char *chiave) { return modLanguage::TestoLingua(chiave, "dialog"); }

} // namespace

void AttivaTutteEstrazioni(QWidget *owner)
{
    const int gioco = SceltaGioco::scegli(owner, QStringLiteral("Attiva tutte le estrazioni"),
                                          QStringLiteral("Selezionare l'archivio del quale si desidera rendere attive "
                                                         "tutte le estrazioni."),
                                          SceltaGioco::nomiGiochi(), kPaginaAttive);
    cl_archivio *a = gioco >= 0 ? Principale::ArchivioGioco(gioco) : nullptr;
    if (!a)
        return;
    a->attivaTutte();
    Notifiche::aggGrafEstremi();
    a->resettaAmbiTerni();
}

frmgrid *ElencoEstrazioniAttive(QWidget *owner)
{
    const int gioco = SceltaGioco::scegli(owner, testoDialog("attive2"), testoDialog("attive1"),
                                          SceltaGioco::nomiGiochi(), kPaginaAttive);
    const cl_archivio *a = gioco >= 0 ? Principale::ArchivioGioco(gioco) : nullptr;
    if (!a)
        return nullptr;
    const int n = a->NumeroEstrazioni;
    const int attive = a->estrAttive(1, n);
    if (attive == n) {
        Avvisi::mostra(Principale::TitoloProgramma(), QStringLiteral("Tutte le estrazioni sono attive."),
                       Avvisi::Icona::Informazione);
        return nullptr;
    }
    const bool soloAttive = modMsgBox::MsgBoxPulsanti(owner, testoDialog("attive4"), testoDialog("attive3"), 32 + 4,
                                                      QStringLiteral("Sì"), QStringLiteral("No"))
                            == modMsgBox::Primo;
    Progress &p = Notifiche::progresso();
    p.msgShow(QString());
    auto *f = new frmgrid;
    f->setObjectName(QStringLiteral("frmgrid"));
    f->paginahelp = kPaginaAttive;
    FlexGrid &g = *f->grid;
    g.setVisible(false);
    f->setDimensions(8000, 5000);
    Principale::ImpostaGriglia(g, true, 1, 4, 1, 0);
    Principale::LarghezzeColonne(g, {2000, 2000});
    f->setCaption(testoDialog("attive5") + QLatin1Char(' ') + QString::number(attive) + QStringLiteral(" / ")
                  + QString::number(n));
    g.setTag(testoDialog("attive2") + QLatin1Char(' ') + Principale::NomeGioco(gioco));
    Principale::RiempiRigaGriglia(g, 0, 0,
                                  {QStringLiteral("Da"), QStringLiteral("A"), QStringLiteral("Attive"),
                                   QStringLiteral("Num.Estr.")});
    for (const EstrazioniAttive::Serie &s : EstrazioniAttive::Elenca(*a, soloAttive, p))
        g.AddItem(EstrazioniAttive::Riga(*a, s).join(QLatin1Char('\t')));
    g.setVisible(true);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Show();
    p.msgHide();
    return f;
}
