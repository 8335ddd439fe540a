#include "fileposte.h"

#include <platform/vociscritte.h>

namespace FilePoste {

QByteArray scrivi(const Principale::TabellaPoste &poste)
{
    QByteArray t;
    for (const Vb::Currency c : poste)
        t += VociScritte::rigaNumero(Vb::fromCurrency(c));
    return t;
}

std::optional<Principale::TabellaPoste> leggi(QByteArrayView contenuto)
{
    const std::optional<std::vector<VociScritte::Voce>> voci = VociScritte::leggi(contenuto);
    Principale::TabellaPoste poste{};
    if (!voci || voci->size() < poste.size())
        return std::nullopt;
    for (std::size_t k = 0; k < voci->size(); ++k) {
        const VociScritte::Voce &v = (*voci)[k];
        if (k >= poste.size()) {
            if (!v.testo.isEmpty() || v.virgolette)
                return std::nullopt;
            continue;
        }
        const std::optional<double> x = VociScritte::numero(v);
        if (!x)
            return std::nullopt;
        poste[k] = Vb::toCurrency(*x);
    }
    return poste;
}

QString controllaTotale(int n, Vb::Currency totale)
{
    const QString inizio = QStringLiteral("La posta di gioco totale della schedina con numero di numeri ") + QString::number(n);
    // Hundredths rounded to a whole number, halves to even as the platform rounds.
    const Vb::Currency centesimi = Vb::Currency(Vb::roundHalfEven(double(totale) / 100.0));
    if (centesimi % 50 != 0)
        return inizio + QStringLiteral(" non è arrotondata a 0,5 euro. Modificare gli importi.");
    if (totale > 200 * Vb::kCurrencyScale)
        return inizio + QStringLiteral(" supera l'importo massimo di 200 euro. Modificare gli importi.");
    return {};
}

QString PaginaAiuto() { return QStringLiteral("guida-in-linea-cerulvane/sistemi/introduzione-ai-sistemi-in-cerulvane-149"); }

} // namespace FilePoste
