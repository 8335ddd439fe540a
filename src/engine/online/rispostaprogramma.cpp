#include "rispostaprogramma.h"

#include "pacchettoprogramma.h"
#include "richiesteaggiornamento.h"

#include <QStringList>

namespace RispostaProgramma {

std::optional<Offerta> leggi(const QString &risposta)
{
    if (risposta.isEmpty() || RichiesteAggiornamento::paginaErrore(risposta)
        || !risposta.contains(QLatin1Char('#')))
        return std::nullopt;
    const QStringList f = risposta.trimmed().split(QLatin1Char('#'));
    if (f.size() != 5)
        return std::nullopt;
    Offerta o{f[0].trimmed(), f[1].trimmed(), f[2].trimmed(), f[3].trimmed(), f[4].trimmed()};
    // The package is saved in the data folder under its own name, after any file of that name
    // is deleted: only a package's name may be chosen there, never the settings' or another's.
    if (!o.versione.isEmpty()
        && (!RichiesteAggiornamento::nomeSemplice(o.cartella) || !RichiesteAggiornamento::nomeSemplice(o.file)
            || !o.file.startsWith(QLatin1String(PacchettoProgramma::kPrefisso))))
        return std::nullopt;
    return o;
}

} // namespace RispostaProgramma
