// The option dialog asking one of the eight games (or another list) for the main window's
// archive tools.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace SceltaGioco {

// The eight game names, the list index being the game.
[[nodiscard]] QStringList nomiGiochi();
// Shows the option dialog with its caption, explanation and list (first item chosen); the
// chosen index, or -1 when cancelled.
[[nodiscard]] int scegli(QWidget *owner, const QString &titolo, const QString &spiegazione,
                         const QStringList &voci, const QString &paginaAiuto);

} // namespace SceltaGioco
