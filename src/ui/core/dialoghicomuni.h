// The font and folder dialogs of the common-dialog module and the monitor that holds a
// window. (The printer, page-setup and placement dialogs belong to the print engine.)
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

class QWidget;

namespace modApiCommonDialog {

// The font dialog on a font; true when confirmed (the font then holds the choice, its size
// rounded to whole points). The colour is kept for the callers and not changed.
bool ScegliFont(QWidget *owner, QFont &font, std::int32_t &colore);
// The folder chooser started on a folder; the chosen folder with a final "/", or the start
// folder with a final "/" when cancelled.
[[nodiscard]] QString ScegliCartella(QWidget *owner, const QString &titolo = QString(),
                                     const QString &inizio = QString());
// path + "/" unless empty or already ending with one ("\\" counts too).
[[nodiscard]] QString AggiungiBarra(const QString &percorso);
// The text up to its first NUL.
[[nodiscard]] QString TagliaNul(const QString &testo);

} // namespace modApiCommonDialog

namespace modMonitor {

// The monitor that holds a window, in twips: its rectangle, its work area, sizes and
// whether it is the primary one (-1) or not (0).
struct DatiMonitor
{
    std::int32_t handle = 0;
    std::int32_t left = 0, right = 0, top = 0, bottom = 0;
    std::int32_t workLeft = 0, workRight = 0, workTop = 0, workBottom = 0;
    std::int32_t height = 0, width = 0;
    std::int32_t workHeight = 0, workWidth = 0;
    std::int32_t primario = 0;
};
// The primary monitor when the window lies on none.
[[nodiscard]] DatiMonitor InfoMonitor(const QWidget *finestra);

} // namespace modMonitor
