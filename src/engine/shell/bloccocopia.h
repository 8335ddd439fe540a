// The lock that marks the running copy in the data folder, told apart from a data folder
// that cannot be written (where no lock can be made, and no file saved either).
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace BloccoCopia {

struct Esito
{
    // The lock, held while it lives; null when the start must stop.
    std::unique_ptr<QLockFile> blocco;
    // Without a lock: empty when another copy holds it, otherwise the message saying that
    // the data folder cannot be written, with its cause.
    QString erroreCartella;
};

// Checks that a file can be made in the data folder, then takes the lock, waiting up to
// attesaMs for a copy that is closing (a restart).
[[nodiscard]] Esito prendi(const QString &cartellaDati, int attesaMs);

// The message of a data folder that cannot be written, for the cause given.
[[nodiscard]] QString testoCartellaNonScrivibile(const QString &cartellaDati, const QString &causa);

} // namespace BloccoCopia
