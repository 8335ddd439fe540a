// A data file found damaged at load is kept: its bytes are copied beside it under a name
// that says so ("tabelle90.kvb.danneggiato", then ".danneggiato2", ...), never over an
// earlier copy, before anything is written in its place.
#pragma once

#include <QByteArray>
#include <QString>

namespace CopiaDanneggiata {

// Copies the bytes of a damaged file beside it under the first free name. Returns the
// path of the copy; empty (and *errore) when it could not be written.
[[nodiscard]] QString conserva(const QString &percorso, const QByteArray &dati, QString *errore = nullptr);

// The sentence that tells the user where the copy is (or that none could be made, with why).
[[nodiscard]] QString avviso(const QString &copia, const QString &errore = QString());

} // namespace CopiaDanneggiata
