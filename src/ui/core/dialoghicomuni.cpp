#include "dialoghicomuni.h"

#include <platform/twips.h>
#include <print/stampantecorrente.h>
#include <platform/vbnumerics.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QScreen>
#include <QWidget>

namespace modApiCommonDialog {

bool ScegliFont(QWidget *owner, QFont &font, std::int32_t &colore)
{
    Q_UNUSED(colore);
    QFontDialog d(font, owner);
    PosizionaAllaComparsa(&d, owner);
    if (d.exec() != QDialog::Accepted)
        return false;
    QFont scelto = d.selectedFont();
    scelto.setPointSize(int(Vb::roundHalfEven(scelto.pointSizeF())));
    font = scelto;
    return true;
}

QString AggiungiBarra(const QString &percorso)
{
    if (percorso.isEmpty() || percorso.endsWith(QLatin1Char('/')) || percorso.endsWith(QLatin1Char('\\')))
        return percorso;
    return percorso + QLatin1Char('/');
}

QString TagliaNul(const QString &testo)
{
    const qsizetype k = testo.indexOf(QChar(0));
    return k < 0 ? testo : testo.left(k);
}

QString ScegliCartella(QWidget *owner, const QString &titolo, const QString &inizio)
{
    const QString start = inizio.isEmpty() ? QDir::currentPath() : inizio;
    QFileDialog d(owner, titolo, start);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly, true);
    // Once a caller has asked for centring, the folder browser is placed by the same rule.
    PosizionaAllaComparsa(&d, owner);
    QString c;
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        c = d.selectedFiles().constFirst();
    return AggiungiBarra(c.isEmpty() ? start : c);
}

} // namespace modApiCommonDialog

namespace modMonitor {

DatiMonitor InfoMonitor(const QWidget *finestra)
{
    DatiMonitor d;
    const QScreen *s = nullptr;
    if (finestra)
        s = QApplication::screenAt(finestra->frameGeometry().center());
    if (!s)
        s = QApplication::primaryScreen();
    if (!s)
        return d;
    const double tx = Twips::perPixelX();
    const double ty = Twips::perPixelY();
    const QRect g = s->geometry();
    const QRect w = s->availableGeometry();
    auto x = [tx](int v) { return std::int32_t(Vb::roundHalfEven(v * tx)); };
    auto y = [ty](int v) { return std::int32_t(Vb::roundHalfEven(v * ty)); };
    d.left = x(g.left());
    d.right = x(g.left() + g.width());
    d.top = y(g.top());
    d.bottom = y(g.top() + g.height());
    d.workLeft = x(w.left());
    d.workRight = x(w.left() + w.width());
    d.workTop = y(w.top());
    d.workBottom = y(w.top() + w.height());
    d.height = d.bottom - d.top;
    d.width = d.right - d.left;
    d.workHeight = d.workBottom - d.workTop;
    d.workWidth = d.workRight - d.workLeft;
    d.primario = s == QApplication::primaryScreen() ? -1 : 0;
    d.handle = std::int32_t(QApplication::screens().indexOf(const_cast<QScreen *>(s)) + 1);
    return d;
}

} // namespace modMonitor
