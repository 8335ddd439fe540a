// Opening documents, folders and web addresses on the desktop, and help pages. Only files
// and http(s) addresses are opened; no text is ever run as a command.
#pragma once

#include <QString>

class QWidget;

namespace Principale {

// Opens a file, folder or http(s) address with the desktop's default application. True
// when it was handed over; false for anything else (nothing is run).
bool ApriDocumento(const QString &destinazione);
// Opens a help page below the help site's knowledge base; when nothing can open it (no
// browser), a message says so and the answer is false.
bool ApriPaginaAiuto(const QString &pagina);
// True when the computer has a network connection that is up.
[[nodiscard]] bool InternetConnesso();
// Shows a web page (an http or https address; anything else is not opened): in the
// browser, when on line.
void MostraPaginaWeb(const QString &indirizzo);

// For tests: receives the addresses instead of the desktop (returns whether it opened).
using Apertura = bool (*)(const QString &url);
void ImpostaApertura(Apertura apertura);

} // namespace Principale
