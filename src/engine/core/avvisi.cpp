#include "avvisi.h"

#include <QDebug>

namespace Avvisi {
namespace {
Gestore &gestore()
{
    static Gestore g;
    return g;
}
} // namespace

Gestore imposta(Gestore nuovo)
{
    Gestore vecchio = std::move(gestore());
    gestore() = std::move(nuovo);
    return vecchio;
}

void mostra(const Messaggio &m)
{
    if (gestore())
        gestore()(m);
    else
        qWarning().noquote() << m.titolo << ":" << m.testo;
}

void mostra(const QString &titolo, const QString &testo, Icona icona, const QString &paginaAiuto)
{
    mostra(Messaggio{titolo, testo, icona, paginaAiuto});
}

} // namespace Avvisi
