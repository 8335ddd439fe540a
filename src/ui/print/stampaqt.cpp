// Print driver of the windows.
#include "stampaqt.h"

#include "frmstampatabella.h"
#include "paginestampa.h"
#include "prestampa.h"
#include "stampantecorrente.h"

#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <platform/dialogosalva.h>
#include <platform/safefile.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QAction>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

namespace {

QString testo(const char *chiave)
{
    return modLanguage::TestoLingua(QString::fromLatin1(chiave), QStringLiteral("print"));
}

QWidget *finestraAttiva() { return QApplication::activeWindow(); }

// A PDF printer without a file asks where to save; false when the user cancels.
bool destinazionePdf(QPrinter &p)
{
    if (p.outputFormat() != QPrinter::PdfFormat || !p.outputFileName().isEmpty())
        return true;
    const QString nome = DialogoSalva::chiedi(finestraAttiva(), testo("salvapdf"),
                                              Principale::CartellaDocumenti() + QStringLiteral("stampa.pdf"),
                                              testo("filtropdf"), QStringLiteral("pdf"), true);
    if (nome.isEmpty())
        return false;
    p.setOutputFileName(nome);
    return true;
}

// A PDF is drawn into a temporary file, then saved over the chosen one through the safe
// save: a full disk leaves an earlier file of that name whole. *errore says why it failed.
PagineStampa::Esito stampaPdf(const cl_stampa &lavoro, QPrinter &p, QString *errore)
{
    const QString destinazione = p.outputFileName();
    QTemporaryDir cartella;
    if (!cartella.isValid()) {
        *errore = QStringLiteral("Impossibile creare una cartella temporanea: %1").arg(cartella.errorString());
        return PagineStampa::Esito::Errore;
    }
    const QString bozza = cartella.filePath(QStringLiteral("stampa.pdf"));
    p.setOutputFileName(bozza);
    const PagineStampa::Esito esito = PagineStampa::stampa(lavoro, p);
    p.setOutputFileName(destinazione);
    if (esito != PagineStampa::Esito::Stampato)
        return esito;
    QByteArray pdf;
    if (!SafeFile::load(bozza, &pdf, errore))
        return PagineStampa::Esito::Errore;
    if (!pdf.trimmed().endsWith("%%EOF")) { // the writer does not report a failed write
        *errore = QStringLiteral("Il file PDF temporaneo non è stato scritto per intero "
                                 "(spazio esaurito sul disco?).");
        return PagineStampa::Esito::Errore;
    }
    return SafeFile::save(destinazione, pdf, errore) ? esito : PagineStampa::Esito::Errore;
}

// The pages on the printer, a PDF file through stampaPdf; a failure gets its message.
bool stampaSuStampante(const cl_stampa &lavoro, QPrinter &p)
{
    const bool pdf = p.outputFormat() == QPrinter::PdfFormat;
    QString errore;
    const PagineStampa::Esito esito = pdf ? stampaPdf(lavoro, p, &errore) : PagineStampa::stampa(lavoro, p);
    if (esito == PagineStampa::Esito::Errore) {
        const QString dove = pdf ? QDir::toNativeSeparators(p.outputFileName()) : p.printerName();
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       testo("erroredistampa") + QStringLiteral("\r\n") + dove
                           + (errore.isEmpty() ? QString() : QStringLiteral("\r\n") + errore),
                       Avvisi::Icona::Errore);
    }
    return esito == PagineStampa::Esito::Stampato;
}

} // namespace

void StampaQt::installa()
{
    static StampaQt pilota;
    cl_stampa::impostaPilota(&pilota);
}

bool StampaQt::dimensioniFoglio(int *larghezza, int *altezza)
{
    const QSizeF foglio = modApiCommonDialog::StampanteCorrente().pageLayout()
                              .fullRect(QPageLayout::Millimeter).size();
    if (foglio.isEmpty())
        return false;
    *larghezza = int(std::lround(foglio.width()));
    *altezza = int(std::lround(foglio.height()));
    return true;
}

bool StampaQt::scegliCelle(GrigliaStampa &griglia, int *colspace)
{
    return frmStampaTabella::scegli(griglia, colspace, finestraAttiva());
}

bool StampaQt::dialogoStampa(cl_stampa &lavoro, const QString &paginahelp, SceltaStampa &scelta)
{
    preStampa dlg(finestraAttiva());
    dlg.paginahelp = paginahelp;
    dlg.carica(scelta, &lavoro);
    dlg.exec();
    if (!dlg.risposta)
        return false;
    scelta = dlg.scelta();
    return true;
}

QString StampaQt::chiediFileTesto(const QString &proposto)
{
    return ChiediFileTesto(finestraAttiva(), proposto, !ImpostazioniStampa::leggi().sovrascrivi);
}

void StampaQt::stampa(cl_stampa &lavoro, bool anteprima)
{
    if (!anteprima) {
        stampaDiretta(lavoro);
        return;
    }
    std::unique_ptr<QPrintPreviewDialog> dlg(creaAnteprima(lavoro, finestraAttiva()));
    dlg->exec();
}

QPrintPreviewDialog *StampaQt::creaAnteprima(cl_stampa &lavoro, QWidget *parent)
{
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    p.setCopyCount(std::max(1, int(lavoro.numerocopie)));
    auto *dlg = new QPrintPreviewDialog(&p, parent);
    dlg->setObjectName(QStringLiteral("anteprima"));
    dlg->setWindowTitle(testo("anteprimadistampa"));
    QObject::connect(dlg, &QPrintPreviewDialog::paintRequested, dlg, [&lavoro](QPrinter *stampante) {
        // The pages of the preview are drawn as they are; the dialog's own print to a PDF
        // file goes through the safe save like any other print.
        if (stampante->paintEngine() && stampante->paintEngine()->type() == QPaintEngine::Pdf)
            stampaSuStampante(lavoro, *stampante);
        else
            PagineStampa::stampa(lavoro, *stampante);
    });
    // The program's own page and printer set-up, beside the preview's tools.
    if (auto *barra = dlg->findChild<QToolBar *>()) {
        auto *anteprima = dlg->findChild<QPrintPreviewWidget *>();
        barra->addSeparator();
        QAction *pagina = barra->addAction(testo("pagina"));
        pagina->setObjectName(QStringLiteral("CmdPagina"));
        pagina->setToolTip(testo("tt3"));
        QObject::connect(pagina, &QAction::triggered, dlg, [dlg, anteprima, &lavoro] {
            modApiCommonDialog::ImpostaCentratura(1, 30);
            if (modApiCommonDialog::ImpostaPagina(dlg)) {
                lavoro.leggiMargini();
                if (anteprima)
                    anteprima->updatePreview();
            }
        });
        QAction *stampante = barra->addAction(testo("stampanteimposta"));
        stampante->setObjectName(QStringLiteral("CmdStampante"));
        stampante->setToolTip(testo("tt4"));
        QObject::connect(stampante, &QAction::triggered, dlg, [dlg, anteprima] {
            modApiCommonDialog::ImpostaCentratura(1, 30);
            QPrinter &p = modApiCommonDialog::StampanteCorrente();
            if (modApiCommonDialog::ScegliStampante(dlg, modApiCommonDialog::NomeStampante(p)) && anteprima)
                anteprima->updatePreview();
        });
    }
    return dlg;
}

bool StampaQt::stampaDiretta(cl_stampa &lavoro)
{
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    if (!destinazionePdf(p))
        return false;
    p.setCopyCount(std::max(1, int(lavoro.numerocopie)));
    return stampaSuStampante(lavoro, p);
}

void StampaQt::apriFile(const QString &percorso)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

void StampaQt::stampaImmagine(const QImage &immagine)
{
    cl_stampa lavoro;
    lavoro.numerocopie = 1;
    lavoro.addPic(immagine, true);
    lavoro.StampaSub(QString(), QString(), false);
}
