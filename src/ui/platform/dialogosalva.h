// The save dialog of the windows: Qt's file dialog in save mode with a default ending. The
// ending is added to a name typed without one before the dialog asks about an existing file,
// so the question is about the file that will be written.
#pragma once

#include <QString>

class QWidget;

namespace DialogoSalva {

// filtri: Qt name filters separated by ";;"; estensione without the dot. Empty when cancelled.
[[nodiscard]] QString chiedi(QWidget *owner, const QString &titolo, const QString &iniziale, const QString &filtri,
                             const QString &estensione, bool chiediSovrascrittura);

} // namespace DialogoSalva
