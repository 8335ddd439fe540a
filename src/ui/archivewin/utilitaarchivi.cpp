#include "utilitaarchivi.h"

#include "scrivireport.h"

#include <archives/cl_archivio.h>
#include <archivewin/verificaarchivi.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>

namespace {

void scriviEApri(const QString &file, const QString &testo)
{
    if (ScriviReport(file, Ansi::encode(testo)))
        Principale::ApriDocumento(file);
}

} // namespace

void AnalisiArchivio(QWidget *owner)
{
    QString file;
    if (!modCvDialog::DialogoApri(file, StringTable::testo(7090, "File di archivio Cerulvane") + QStringLiteral("|*.db"),
                                  StringTable::testo(7091, "Scegliere file di archivio"), QStringLiteral("db"), owner))
        return;
    QByteArray dati;
    VerificaArchivi::Analisi r;
    if (SafeFile::load(file, &dati))
        r = VerificaArchivi::analizza(dati, file, Notifiche::progresso());
    if (!r.ok) {
        Avvisi::mostra(Principale::TitoloProgramma(),
                       StringTable::testo(7092, "Errore nell'apertura del file. Il file non è un archivio di Cerulvane valido."),
                       Avvisi::Icona::Avvertenza);
        return;
    }
    ProgressRun run(Notifiche::progresso(), QStringLiteral("Analisi Archivio..."));
    scriviEApri(Principale::CartellaDocumenti() + QStringLiteral("analisi archivio ") + Principale::NomeGioco(r.gioco)
                    + QStringLiteral(".txt"),
                r.testo);
}

void ConfrontaArchivi(QWidget *owner)
{
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    if (!lotto)
        return;
    if (modMsgBox::MsgBoxPulsanti(owner, QStringLiteral("Confronto Archivi"),
                                  StringTable::testo(1634, "Si desidera confrontare l'archivio corrente con un altro file "
                                                     "archivio Cerulvane?"),
                                  32 + 4, QStringLiteral("Sì"), QStringLiteral("No"))
        != modMsgBox::Primo)
        return;
    QString altro;
    if (!modCvDialog::DialogoApri(altro, QStringLiteral("Archivio Lotto Italiano (*.db)|*.db"),
                                  QStringLiteral("Scegli il file per il confronto"), QStringLiteral("db"), owner))
        return;
    QString log = QStringLiteral("confronto");
    const QString filtro = modLanguage::TestoLingua("filetesto", "filtrifiles", "File di testo (*.txt)|*.txt");
    if (!modCvDialog::DialogoSalva(log, filtro, QStringLiteral("Log risultati"), QStringLiteral("txt"), owner, true))
        return;
    ProgressRun run(Notifiche::progresso(), QString());
    QByteArray dati;
    (void)SafeFile::load(altro, &dati); // an unreadable file holds no draws
    const VerificaArchivi::Confronto c = VerificaArchivi::confronta(*lotto, dati, Notifiche::progresso());
    if (c.differenze <= 9999) {
        scriviEApri(log, c.testo);
        return;
    }
    if (!ScriviReport(log, Ansi::encode(c.testo)))
        return;
    Avvisi::mostra(Principale::TitoloProgramma(),
                   StringTable::testo(1635, "Il confronto è stato eseguito con successo. L'elenco delle %1 differenze "
                                      "riscontrate è stato salvato nel file ")
                           .replace(QLatin1String("%1"), QString::number(c.differenze))
                       + log,
                   Avvisi::Icona::Informazione);
}
