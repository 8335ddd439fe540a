#include "larghezzatitolo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace LarghezzaTitolo {

int minima(const QWidget &w)
{
    // Title bars write in bold; the icon and up to three buttons take a bar height each.
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    const int testo = QFontMetrics(f).horizontalAdvance(w.windowTitle());
    const int barra = std::max(20, w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w));
    return testo + 4 * barra + 24;
}

} // namespace LarghezzaTitolo
