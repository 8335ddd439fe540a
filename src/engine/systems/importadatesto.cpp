// cl_sistema::ImportaDaTesto: formations appended from a text file or the clipboard.
#include "cl_sistema.h"

#include "finestresistemi.h"
#include "importasistema.h"

#include <core/avvisi.h>
#include <core/modlanguage.h>
#include <platform/ansicodec.h>
#include <platform/progress.h>
#include <platform/safefile.h>

#include <QRegularExpression>

namespace {

void avvisoImportazione(const QString &testo, const char *titolo)
{
    Avvisi::mostra(modLanguage::TestoLingua(QString::fromLatin1(titolo), QStringLiteral("dialog")), testo,
                   Avvisi::Icona::Informazione, Sistemi::kPaginaSistemi);
}

} // namespace

bool cl_sistema::ImportaDaTesto(bool salvasist)
{
    const auto &f = Sistemi::finestre();
    Sistemi::SceltaImporta scelta;
    if (!f.importa || !f.importa(scelta) || scelta.risposta == 0)
        return false;
    const bool daFile = scelta.risposta == 1;
    Progress &p = Sistemi::progresso();
    p.msgShow(QString());
    const auto fallita = [&p] {
        p.msgHide();
        avvisoImportazione(QStringLiteral("Importazione non riuscita. Verificare il formato del file e indicare "
                                          "correttamente i parametri."),
                           "errore");
        return false;
    };
    QString testo;
    if (daFile) {
        QByteArray dati;
        if (!SafeFile::load(scelta.file, &dati))
            return fallita();
        testo = Ansi::decode(dati);
    } else {
        testo = f.appunti ? f.appunti() : QString();
    }
    const QStringList righe = testo.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    ImportatoreTesto lettore(scelta.salto);
    int contate = 0;
    const int ogni = daFile ? 100 : 10;
    const QString dopo = daFile ? QStringLiteral(" formazioni lette...") : QStringLiteral(" formazioni lette [ESC]...");
    const auto totale = double(righe.size());
    double letta = 0;
    for (const QString &riga : righe) {
        ++letta;
        bool troppo = false;
        const auto formazione = lettore.formazione(riga, &troppo);
        if (troppo)
            return fallita();
        if (formazione) {
            if (!addFormazioneSil(*formazione, false)) {
                avvisoImportazione(QStringLiteral("Errore nell'importazione delle formazioni."), "errore");
                return fallita();
            }
            if (++contate % ogni == 0)
                p.msgShow(QString::number(contate) + dopo);
        }
        // The strip advances line by line and answers whether Esc was pressed.
        if (p.doPercent(0, totale, letta) || Sistemi::escPremuto()) {
            if (daFile)
                avvisoImportazione(QStringLiteral("Importazione interrotta dall'utente. I dati potrebbero risultare "
                                                  "incompleti."),
                                   "avvertenza");
            break;
        }
    }
    ricalcola();
    p.msgHide();
    if (salvasist)
        salvaSistema();
    return true;
}
