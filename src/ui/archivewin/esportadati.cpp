#include "esportadati.h"

#include "sceltagioco.h"
#include "scrivireport.h"

#include <archives/cl_archivio.h>
#include <archivewin/datiambiterni.h>
#include <core/avvisi.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/safefile.h>

namespace {

// The game and wheel asked, and the file chosen; the archive, or nullptr when cancelled.
cl_archivio *chiedi(QWidget *owner, bool terni, int &ruota, QString &file)
{
    const QString pagina;
    const int gioco = SceltaGioco::scegli(owner, QStringLiteral("Selezionare il gioco"),
                                          QStringLiteral("Indicare il gioco per il quale si desidera esportare i dati."),
                                          SceltaGioco::nomiGiochi(), pagina);
    cl_archivio *a = gioco >= 0 ? Principale::ArchivioGioco(gioco) : nullptr;
    if (!a)
        return nullptr;
    ruota = 0;
    if (gioco == 0) {
        QStringList ruote;
        for (int r = 0; r <= 11; ++r)
            ruote << Principale::NomeRuota(r);
        ruota = SceltaGioco::scegli(owner, QStringLiteral("Ruota di esportazione"),
                                    QStringLiteral("Indicare la ruota per la quale si desiderano esportare i dati ")
                                        + (terni ? QStringLiteral("dei terni.") : QStringLiteral("degli ambi.")),
                                    ruote, pagina);
        if (ruota < 0)
            return nullptr;
    }
    const QString filtro = modLanguage::TestoLingua("filetesto", "filtrifiles", "File di testo (*.txt)|*.txt");
    file = terni ? QStringLiteral("terni") : QStringLiteral("ambi");
    if (!modCvDialog::DialogoSalva(file, filtro,
                                   terni ? QStringLiteral("Esporta dati Terni") : QStringLiteral("Esporta dati Ambi"),
                                   QStringLiteral("txt"), owner, true))
        return nullptr;
    return a;
}

} // namespace

void EsportaDatiAmbi(QWidget *owner)
{
    int ruota = 0;
    QString file;
    cl_archivio *a = chiedi(owner, false, ruota, file);
    if (!a)
        return;
    Progress &p = Notifiche::progresso();
    if (!a->modoambi)
        a->ContaAmbi(p);
    ProgressRun run(p, QString());
    ScriviReport(file, DatiAmbiTerni::testoAmbi(*a, ruota, p));
}

void EsportaDatiTerni(QWidget *owner)
{
    int ruota = 0;
    QString file;
    cl_archivio *a = chiedi(owner, true, ruota, file);
    if (!a)
        return;
    Progress &p = Notifiche::progresso();
    if (!a->modoterni) {
        const QString titolo = a->gioco() == 0 ? modLanguage::TestoLingua("attenzione", "dialog")
                                               : Principale::NomeGioco(a->gioco());
        const QString testo = StringTable::testo(
            1508, "Per fare uso di questa funzione occorre prima attivare la sorte di terno. Attivarla adesso?");
        if (modMsgBox::MsgBoxPulsanti(owner, titolo, testo, 32 + 4, QStringLiteral("Sì"), QStringLiteral("No"))
            != modMsgBox::Primo)
            return;
        a->ContaTerni(p);
    }
    ProgressRun run(p, QString());
    ScriviReport(file, DatiAmbiTerni::testoTerni(*a, ruota, p));
}
