// Interface texts: the language file "lang.ita" in the data folder, one text at a time.
#pragma once

#include <QString>

namespace modLanguage {

// Longest text a lookup returns.
constexpr int kLunghezzaTesto = 999;

// The language file's path, set at start-up right after the data folder.
[[nodiscard]] QString FileLingua();
void ImpostaFileLingua(const QString &percorso);

// The text of a key in a section (key first); empty when file, section or key is missing.
[[nodiscard]] QString TestoLingua(const QString &chiave, const QString &sezione);
// The same for a key and a section written in the code.
[[nodiscard]] inline QString TestoLingua(const char *chiave, const char *sezione)
{
    return TestoLingua(QString::fromLatin1(chiave), QString::fromLatin1(sezione));
}
// The same, or the text written in the code (UTF-8) when the lookup gives nothing.
[[nodiscard]] QString TestoLingua(const char *chiave, const char *sezione, const char *predefinito);

} // namespace modLanguage
