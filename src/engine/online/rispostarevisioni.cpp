#include "rispostarevisioni.h"

#include <QStringList>

namespace RispostaRevisioni {

std::optional<std::array<std::int32_t, 7>> leggi(const QString &risposta, QString *errore)
{
    if (errore)
        errore->clear();
    if (RichiesteAggiornamento::paginaErrore(risposta) || !risposta.contains(QLatin1Char(',')))
        return std::nullopt;
    const QStringList voci = risposta.trimmed().split(QLatin1Char(','));
    if (voci.size() != 7)
        return std::nullopt;
    std::array<std::int32_t, 7> r{};
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        const qint64 v = voci[i].trimmed().toLongLong(&ok, 10);
        if (!ok || v < 0 || v > INT32_MAX) {
            if (errore)
                *errore = QStringLiteral("la revisione %1 della risposta (\"%2\") non è "
                                         "un numero da 0 a %3")
                              .arg(i + 1)
                              .arg(voci[i].trimmed().left(40))
                              .arg(INT32_MAX);
            return std::nullopt;
        }
        r[std::size_t(i)] = std::int32_t(v);
    }
    return r;
}

} // namespace RispostaRevisioni
