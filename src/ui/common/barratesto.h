#pragma once
// A toolbar of text buttons described by a table: the boards and the extended archive view
// build theirs this way.

#include <QHash>
#include <QString>

#include <functional>
#include <span>

class QAction;
class QToolBar;

namespace BarraTesto {

enum class Tipo { Pulsante, Spunta, Gruppo };

// An entry without a key is a separator.
struct Voce {
    const char *chiave, *caption, *tip;
    Tipo tipo;
};

// Adds the entries to `barra`, each named after its key (objectName and the "Key" property).
// A Spunta button can be checked; the Gruppo buttons check each other out. Pressing a button
// calls `comando` with its key. Returns the buttons by key.
QHash<QString, QAction *> aggiungi(QToolBar &barra, std::span<const Voce> voci,
                                   const std::function<void(const QString &)> &comando);

} // namespace BarraTesto
