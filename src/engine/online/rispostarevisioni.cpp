#include "rispostarevisioni.h"

#include <QStringList>

namespace RispostaRevisioni {

std::optional<std::array<std::int32_t, 7>> leggi(const QString &risposta)
{
    if (RichiesteAggiornamento::paginaErrore(risposta) || !risposta.contains(QLatin1Char(',')))
        return std::nullopt;
    const QStringList voci = risposta.trimmed().split(QLatin1Char(','));
    if (voci.size() != 7)
        return std::nullopt;
    std::array<std::int32_t, 7> r{};
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        const int v = voci[i].trimmed().toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
        r[std::size_t(i)] = v;
    }
    return r;
}

} // namespace RispostaRevisioni
