// The interface texts of the archive code: a language-file lookup with a fallback for a
// missing key.
#pragma once

#include <core/modlanguage.h>

#include <QString>

namespace Archivi {

// The text of chiave in sezione, or predefinito when the language file has none.
[[nodiscard]] inline QString lingua(const char *chiave, const char *sezione, const char *predefinito = "")
{
    const QString t = modLanguage::TestoLingua(QString::fromLatin1(chiave), QString::fromLatin1(sezione));
    return t.isEmpty() ? QString::fromUtf8(predefinito) : t;
}

// A text of the draw-editing messages (section "modificaarchivio").
[[nodiscard]] inline QString testoModifica(const char *chiave, const char *predefinito)
{
    return lingua(chiave, "modificaarchivio", predefinito);
}

} // namespace Archivi
