// The reply of the program update check: five fields separated by "#": the version on
// offer, the package's folder and file name on the server, the release notes' address and
// a news page's address. The folder and the file name must be plain names, the file name
// a package's (PacchettoProgramma::kPrefisso followed by anything).
#pragma once

#include <QString>

#include <optional>

namespace RispostaProgramma {

struct Offerta
{
    QString versione;  // empty: no update is offered
    QString cartella;  // relative to the server's base address
    QString file;      // also the package's name in the data folder
    QString note;      // full address of the release notes (RTF); may be empty
    QString notizie;   // full address of a news page; may be empty
};

// Nothing when the reply is empty, the server's error page, "T" (no reply in time) or not
// exactly five fields; nothing, too, when an update is offered but its folder or file name
// is not a plain name (a name taken from the reply never leaves the data folder) or the
// file name is not a package's (it never names another file of the data folder).
[[nodiscard]] std::optional<Offerta> leggi(const QString &risposta);

} // namespace RispostaProgramma
