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

QString TestoLingua(const char *chiave, const char *sezione, const char *predefinito)
{
    const QString t = TestoLingua(chiave, sezione);
    return t.isEmpty() ? QString::fromUtf8(predefinito) : t;
}

} // namespace modLanguage
