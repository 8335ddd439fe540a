// cl_sistema::ImportaDaTesto: formations appended from a text file or the clipboard.
#include "cl_sistema.h"

#include "finestresistemi.h"
#include "importasistema.h"

#include <core/avvisi.h>
#include <core/formazione.h>
#include <core/modlanguage.h>
#include <platform/ansicodec.h>
#include <platform/progress.h>
#include <platform/safefile.h>

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

void avvisoImportazione(const QString &testo, const char *titolo)
{
    Avvisi::mostra(modLanguage::TestoLingua(QString::fromLatin1(titolo), QStringLiteral("dialog")), testo,
                   Avvisi::Icona::Informazione, Sistemi::kPaginaSistemi);
}

// A text saved by an editor as Unicode (UTF-8 or UTF-16) opens with its byte order mark; any
// other is ANSI, as every text file of the program.
QString testoDelFile(const QByteArray &dati)
{
    if (const auto codifica = QStringConverter::encodingForData(dati)) {
        QStringDecoder decodifica(*codifica);
        return decodifica.decode(dati);
    }
    return Ansi::decode(dati);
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
    // The refusal names the line and why when a line was refused.
    const auto fallita = [&p](const QString &dettaglio = QString()) {
        p.msgHide();
        avvisoImportazione(dettaglio + QStringLiteral("Importazione non riuscita. Verificare il formato del file e "
                                                      "indicare correttamente i parametri."),
                           "errore");
        return false;
    };
    QString testo;
    if (daFile) {
        QByteArray dati;
        if (!SafeFile::load(scelta.file, &dati))
            return fallita();
        testo = testoDelFile(dati);
    } else {
        testo = f.appunti ? f.appunti() : QString();
    }
    const QStringList righe = testo.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    ImportatoreTesto lettore(scelta.salto);
    int contate = 0;
    bool interrotta = false;
    const int ogni = daFile ? 100 : 10;
    const QString dopo = daFile ? QStringLiteral(" formazioni lette...") : QStringLiteral(" formazioni lette [ESC]...");
    const auto totale = double(righe.size());
    double letta = 0;
    for (const QString &riga : righe) {
        ++letta;
        const auto rifiutata = [&](const QString &perche) {
            // The line as read, its control characters (a binary file) shown as '?'.
            QString mostrata = riga.size() > 60 ? riga.left(60) + QStringLiteral("...") : riga;
            for (QChar &c : mostrata)
                if (!c.isPrint() && c != QLatin1Char('\t'))
                    c = QLatin1Char('?');
            return fallita(QStringLiteral("Riga ") + QString::number(qint64(letta)) + QStringLiteral(": ") + mostrata
                           + QStringLiteral("\r\n") + perche + QStringLiteral("\r\n\r\n"));
        };
        bool illeggibile = false;
        QString formazione = lettore.formazione(riga, &illeggibile);
        if (illeggibile)
            return rifiutata(QStringLiteral("Tra due separatori ci deve essere un solo numero, scritto in cifre."));
        if (!formazione.isEmpty()) {
            QList<std::int16_t> numeri;
            const auto errore = Principale::AnalizzaFormazione(formazione, 25, numeri, 90, false);
            if (errore != Principale::ErroreFormazione::Nessuno)
                return rifiutata(Principale::MessaggioFormazione(errore, 25, 90));
            aggiungiNumeri(numeri, false);
            if (++contate % ogni == 0)
                p.msgShow(QString::number(contate) + dopo);
        }
        // The strip advances line by line and answers whether Esc was pressed.
        if (p.doPercent(0, totale, letta) || Sistemi::escPremuto()) {
            interrotta = true;
            if (daFile)
                avvisoImportazione(QStringLiteral("Importazione interrotta dall'utente. I dati potrebbero risultare "
                                                  "incompleti."),
                                   "avvertenza");
            break;
        }
    }
    ricalcola();
    p.msgHide();
    if (contate == 0) {
        if (!interrotta)
            avvisoImportazione(QStringLiteral("Nessuna formazione da importare: il testo non contiene numeri."),
                               "errore");
        return false;
    }
    if (salvasist)
        salvaSistema();
    return true;
}
