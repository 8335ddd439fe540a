// The current printer and its dialogs.
#include "stampantecorrente.h"

#include <core/regolefinestre.h>
#include <print/cl_stampa.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <memory>

namespace modApiCommonDialog {

namespace {

int g_modo = 0;
int g_offset = 0;

// Whole hundredths of a millimetre, as the settings keep them ("12.5").
double centesimi(double mm) { return std::round(mm * 100.0) / 100.0; }

} // namespace

bool CiSonoStampanti() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString NomePdf() { return QStringLiteral("PDF"); }

QStringList Stampanti() { return QPrinterInfo::availablePrinterNames() << NomePdf(); }

QString NomeStampante(const QPrinter &stampante)
{
    return stampante.outputFormat() == QPrinter::PdfFormat ? NomePdf() : stampante.printerName();
}

namespace {
std::unique_ptr<QPrinter> g_stampante;
}

QPrinter &StampanteCorrente()
{
    std::unique_ptr<QPrinter> &stampante = g_stampante;
    if (!stampante) {
        stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Released with the application, before the printing plug-ins go.
        qAddPostRoutine([] { g_stampante.reset(); });
        if (!CiSonoStampanti()) {
            stampante->setOutputFormat(QPrinter::PdfFormat);
            stampante->setPageSize(QPageSize(QPageSize::A4));
            stampante->setPageOrientation(QPageLayout::Portrait);
        }
    }
    return *stampante;
}

void ImpostaCentratura(int modo, int offset)
{
    g_modo = modo;
    g_offset = offset;
}

void PosizionaDialogo(QWidget *dialogo, QWidget *owner)
{
    if (dialogo == nullptr || g_modo <= 0)
        return;
    const QScreen *schermo = QGuiApplication::primaryScreen();
    const QRect area = schermo ? schermo->availableGeometry() : QRect();
    const QRect o = owner ? owner->window()->frameGeometry() : area;
    dialogo->move(RegoleFinestre::posizioneDialogo(g_modo, g_offset, area, o, dialogo->frameGeometry().size(),
                                                   QCursor::pos()));
}

namespace {

class Comparsa : public QObject
{
public:
    Comparsa(QWidget *dialogo, QWidget *owner) : QObject(dialogo), m_owner(owner) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o == parent()) {
            PosizionaDialogo(static_cast<QWidget *>(o), m_owner);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_owner;
};

} // namespace

void PosizionaAllaComparsa(QWidget *dialogo, QWidget *owner)
{
    if (dialogo == nullptr || g_modo <= 0)
        return;
    dialogo->installEventFilter(new Comparsa(dialogo, owner));
}

bool ImpostaStampante(const QString &nome)
{
    const QString cercato = nome.left(30).trimmed().toUpper();
    QPrinter &p = StampanteCorrente();
    if (cercato.isEmpty() || NomeStampante(p).contains(nome.left(30), Qt::CaseInsensitive))
        return false;
    if (cercato == NomePdf().toUpper()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        return true;
    }
    for (const QString &n : QPrinterInfo::availablePrinterNames()) {
        if (n.left(30).toUpper() == cercato) {
            p.setOutputFormat(QPrinter::NativeFormat);
            p.setPrinterName(n);
            return true;
        }
    }
    return false;
}

bool ImpostaPagina(QWidget *owner)
{
    QPrinter &p = StampanteCorrente();
    p.setFullPage(false);
    const MarginiStampa m = MarginiStampa::leggi();
    p.setPageMargins(QMarginsF(std::round(m.sinistro), std::round(m.alto), std::round(m.destro),
                               std::round(m.basso)),
                     QPageLayout::Millimeter);
    QPageSetupDialog dlg(&p, owner);
    PosizionaAllaComparsa(&dlg, owner);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const QMarginsF n = p.pageLayout().margins(QPageLayout::Millimeter);
    const MarginiStampa scelti{centesimi(n.left()), centesimi(n.top()), centesimi(n.right()),
                               centesimi(n.bottom())};
    scelti.scrivi();
    return true;
}

namespace {

// The print dialog as a printer set-up: it prints nothing, so its confirming button is the
// platform's plain OK in place of the dialog's own "Print", and its caption names the set-up.
void comeImpostazione(QPrintDialog &dlg)
{
    dlg.setWindowTitle(QStringLiteral("Imposta stampante"));
    auto *pulsanti = dlg.findChild<QDialogButtonBox *>();
    QPushButton *conferma = pulsanti ? pulsanti->button(QDialogButtonBox::Ok) : nullptr;
    if (conferma)
        conferma->setText(QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text());
}

} // namespace

bool ScegliStampante(QWidget *owner, const QString &nome)
{
    ImpostaStampante(nome);
    QPrinter &p = StampanteCorrente();
    QPrintDialog dlg(&p, owner);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    comeImpostazione(dlg);
    PosizionaAllaComparsa(&dlg, owner);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace modApiCommonDialog
