// The script window's help: the help page of a library name, the VBScript help file.
#pragma once

#include <QString>

namespace GuideQuillex {

// The help-site page of the library name a text holds (blanks around it removed, letter case
// ignored); empty when the text names no library function or its page is unknown.
[[nodiscard]] QString paginaFunzione(const QString &testo);
// The VBScript help file "VBSDoc/Vbscrip5.chm" below a program folder; empty when absent.
[[nodiscard]] QString fileGuidaVbs(const QString &cartella);

} // namespace GuideQuillex
