// The current printer and its dialogs.
#include "stampantecorrente.h"

#include <core/impostazioni.h>
#include <platform/vbnumerics.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <memory>

namespace modApiCommonDialog {

namespace {

int g_modo = 0;
int g_offset = 0;

struct Margine
{
    const char *chiave;
    const char *predefinito;
};
// Left, top, right, bottom.
constexpr Margine kMargini[4] = {
    {"BordoSx", "25"}, {"BordoUp", "10"}, {"BordoDx", "10"}, {"BordoDw", "22"}};

double leggiMargine(const Margine &m)
{
    const QString t = Principale::LeggiIni(QStringLiteral("Stampa"), QString::fromLatin1(m.chiave),
                                           QString::fromLatin1(m.predefinito));
    return Vb::IsNumeric(t) ? Vb::toNumber(t) : Vb::Val(QString::fromLatin1(m.predefinito));
}

} // namespace

bool CiSonoStampanti() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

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
    const QSize d = dialogo->frameGeometry().size();
    const QRect o = owner ? owner->window()->frameGeometry() : area;
    const int k = g_offset;
    QPoint p;
    switch (g_modo) {
    case 1: p = QPoint(area.left() + (area.width() - d.width()) / 2,
                       area.top() + (area.height() - d.height()) / 2); break;
    case 2: p = QPoint(o.left() + o.width() / 2 - d.width() / 2,
                       o.top() + o.height() / 2 - d.height() / 2); break;
    case 3: p = QPoint(o.left() + k, o.top() - k); break;
    case 4: {
        const QPoint m = QCursor::pos();
        p = QPoint(m.x() + k, m.y() - d.height() / 2);
        if (p.x() + d.width() > area.right())
            p.setX(m.x() - d.width() - k);
        break;
    }
    default: return;
    }
    if (!area.isEmpty()) {
        p.setX(std::max(area.left(), std::min(p.x(), area.right() - d.width())));
        p.setY(std::max(area.top(), std::min(p.y(), area.bottom() - d.height())));
    }
    dialogo->move(p);
}

bool ImpostaStampante(const QString &nome)
{
    const QString cercato = nome.left(30).trimmed().toUpper();
    QPrinter &p = StampanteCorrente();
    if (cercato.isEmpty() || p.printerName().contains(nome.left(30), Qt::CaseInsensitive))
        return false;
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
    QMarginsF m;
    m.setLeft(std::round(leggiMargine(kMargini[0])));
    m.setTop(std::round(leggiMargine(kMargini[1])));
    m.setRight(std::round(leggiMargine(kMargini[2])));
    m.setBottom(std::round(leggiMargine(kMargini[3])));
    p.setPageMargins(m, QPageLayout::Millimeter);
    QPageSetupDialog dlg(&p, owner);
    dlg.adjustSize();
    PosizionaDialogo(&dlg, owner);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const QMarginsF n = p.pageLayout().margins(QPageLayout::Millimeter);
    const double valori[4] = {n.left(), n.top(), n.right(), n.bottom()};
    for (int i = 0; i < 4; ++i) {
        // Whole hundredths of a millimetre, as the settings keep them ("12.5").
        const double mm = std::round(valori[i] * 100.0) / 100.0;
        Principale::ScriviIni(QStringLiteral("Stampa"), QString::fromLatin1(kMargini[i].chiave),
                              Vb::numberText(mm));
    }
    return true;
}

bool ScegliStampante(QWidget *owner, const QString &nome)
{
    ImpostaStampante(nome);
    QPrinter &p = StampanteCorrente();
    QPrintDialog dlg(&p, owner);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dlg.adjustSize();
    PosizionaDialogo(&dlg, owner);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace modApiCommonDialog
