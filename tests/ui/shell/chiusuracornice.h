// For the shell tests: where a player clicks to close a child window of the main window.
#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPoint>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>

namespace ChiusuraCornice {

// The point of a frame's close button: on its title bar, or, maximised, among the buttons
// the frame puts at the menu bar's right corner.
inline QPoint punto(QMdiSubWindow &cornice, QWidget **bersaglio)
{
    if (cornice.isMaximized()) {
        QWidget *angolo = static_cast<QMainWindow *>(cornice.window())
                              ->menuBar()
                              ->cornerWidget(Qt::TopRightCorner);
        *bersaglio = angolo;
        if (angolo == nullptr)
            return {};
        QStyleOptionComplex o;
        o.initFrom(angolo);
        o.subControls =
            QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        return angolo->style()
            ->subControlRect(QStyle::CC_MdiControls, &o, QStyle::SC_MdiCloseButton, angolo)
            .center();
    }
    *bersaglio = &cornice;
    QStyleOptionTitleBar o;
    o.initFrom(&cornice);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = cornice.windowFlags();
    o.titleBarState = int(cornice.windowState());
    o.rect = QRect(0, 0, cornice.width(),
                   cornice.style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, &cornice));
    return cornice.style()
        ->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, &cornice)
        .center();
}

} // namespace ChiusuraCornice
