#include "modlanguage.h"

#include <platform/inifile.h>

namespace modLanguage {
namespace {
QString &fileLingua()
{
    static QString f;
    return f;
}
} // namespace

QString FileLingua() { return fileLingua(); }

void ImpostaFileLingua(const QString &percorso) { fileLingua() = percorso; }

QString TestoLingua(const QString &chiave, const QString &sezione)
{
    if (fileLingua().isEmpty())
        return {};
    return IniFile::read(fileLingua(), sezione, chiave, kLunghezzaTesto).value_or(QString());
}

} // namespace modLanguage
