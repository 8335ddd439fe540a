// The program package an update offers: its checksum file ("<name>.sha256", the SHA-256 in
// hexadecimal as its first word, as sha256sum writes it), the check of a downloaded package
// against it, and the packages left in the data folder by earlier updates. A package is
// never run by the program: the user installs it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace PacchettoProgramma {

// Names of the packages an update downloads ("cerulvaneupdate" followed by anything).
inline constexpr char kPrefisso[] = "cerulvaneupdate";

// The SHA-256 named by a checksum file's text (64 hexadecimal digits, lower case); empty
// when the text holds none.
[[nodiscard]] QByteArray impronta(const QByteArray &testoChecksum);
// True when the file's SHA-256 is the one the checksum text names; otherwise *errore says
// why (in Italian).
bool verifica(const QString &file, const QByteArray &testoChecksum, QString *errore);
// The leftover packages (and their checksum files) in folder, by name.
[[nodiscard]] QStringList residui(const QString &cartella);

} // namespace PacchettoProgramma
