// The maker's web addresses (settings, with the program's defaults) and the rule of what the
// program may hand to the desktop to open.
#pragma once

#include <QString>

namespace IndirizziWeb {

// The help site's base address ([Generale] "IndirizzoAiuto"), ending with "/".
[[nodiscard]] QString sitoAiuto();
// The knowledge-base address followed by a page path; the knowledge base itself for an
// empty page.
[[nodiscard]] QString paginaAiuto(const QString &pagina);
// The product's web site ([Generale] "IndirizzoSito"): the spreadsheet footer.
[[nodiscard]] QString sitoProdotto();

// What may be opened: an http(s) address, or a local file or folder (a path or a file:
// address). Anything else (other schemes, command lines) is refused.
enum class Destinazione { Rifiutata, Web, File };
[[nodiscard]] Destinazione classifica(const QString &destinazione);

} // namespace IndirizziWeb
